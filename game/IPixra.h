// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The renderer interface. The game library draws every pixel through this
// interface; the program loads the renderer at run time and hands it in.
// The order of the virtual functions is part of the binary interface.

struct PixraRect {
    int left, top, right, bottom;
};

class IPixra {
public:
    virtual ~IPixra() = default;  // first entry; never called by the library
    virtual void Release() = 0;
    virtual void Clear(int colour) = 0;
    virtual void BeginScene() = 0;
    // style 0 solid, 1 dashed; the result is passed back to the caller unread.
    virtual int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) = 0;
    virtual void EndScene() = 0;
    virtual void Present() = 0;
    // The text lives only during the call.
    virtual void DrawText(int x, int y, const char* text, int colour) = 0;
    // Fills the square left..right, top..bottom.
    virtual void DrawMarker(int left, int top, int right, int bottom, int colour) = 0;
    virtual void SetViewport(PixraRect rect) = 0;
};

// The renderer library exports `CreatePixra` with this signature; the
// argument is the native handle of the window to draw into.
extern "C" typedef IPixra* (*CreatePixraFn)(void* nativeWindow);
