// The engine module (stereon-engine.js) behind the calls the pages make.
// Documents go in and out as text (UTF-8); frames come back as objects
// {clear, calls: [{op: "line" | "text" | "marker", …}]}. Loads in a page
// (global StereonApi) and in node (require).
(function (root) {
  'use strict';

  class Engine {
    constructor(module) {
      this.m = module;
      this.encoder = new TextEncoder();
      this.decoder = new TextDecoder();
      module._stereon_init();
      // The document as last loaded or saved: what documentFrame draws.
      this.documentText = this.save();
    }

    static create(factory) {
      return factory().then((module) => new Engine(module));
    }

    // The bytes of `text` in the module's memory for the call `use`.
    withBytes(text, use) {
      const bytes = typeof text === 'string' ? this.encoder.encode(text) : text;
      const at = this.m._malloc(Math.max(1, bytes.length));
      try {
        this.m.HEAPU8.set(bytes, at);
        return use(at, bytes.length);
      } finally {
        this.m._free(at);
      }
    }

    text(at) {
      if (!at) return null;
      return this.decoder.decode(this.m.HEAPU8.subarray(at, at + this.m._stereon_result_size()));
    }

    // 1 when `text` was a document and is now the figure, else 0.
    load(text) {
      const ok = this.withBytes(text, (at, size) => this.m._stereon_load(at, size));
      if (ok === 1) this.documentText = typeof text === 'string' ? text : this.decoder.decode(text);
      return ok;
    }

    // The document's bytes as a string; null when it cannot be written.
    save() {
      return this.text(this.m._stereon_save());
    }

    // save() that also makes the result the document documentFrame draws.
    saveDocument() {
      const text = this.save();
      if (text !== null) this.documentText = text;
      return text;
    }

    frame() { return JSON.parse(this.text(this.m._stereon_frame())); }
    figureFrame(scale, axes) { return JSON.parse(this.text(this.m._stereon_figure_frame(scale, axes))); }
    documentFrame() {
      return JSON.parse(this.withBytes(this.documentText, (at, size) =>
        this.text(this.m._stereon_document_frame(at, size))));
    }
    view() { return JSON.parse(this.text(this.m._stereon_view())); }
    measureReport() { return JSON.parse(this.text(this.m._stereon_measure_report())); }

    needsFrame() { return this.m._stereon_needs_frame() === 1; }
    setView(azimuth, elevation) { this.m._stereon_set_view(azimuth, elevation); }
    setOblique() { this.m._stereon_set_oblique(); }
    isOblique() { return this.m._stereon_is_oblique() === 1; }
    zoomAbout(x, y, unitX, unitY) { this.m._stereon_zoom_about(x, y, unitX, unitY); }
    panBy(dx, dy) { this.m._stereon_pan_by(dx, dy); }
    fitView(width, height) { return this.m._stereon_fit_view(width, height); }
    clearSelected() { this.m._stereon_clear_selected(); }
    // event: 0 move, 1 left down, 2 left up, 3 right down, 4 right up.
    mouse(event, x, y) { this.m._stereon_mouse(event, x, y); }
  }

  Engine.MOUSE = { move: 0, leftDown: 1, leftUp: 2, rightDown: 3, rightUp: 4 };
  // GameApi's choices of axes for figureFrame.
  Engine.AXES_AS_SHOWN = -1;
  Engine.AXES_OFF = 0;

  const api = { Engine };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.StereonApi = api;
})(typeof self !== 'undefined' ? self : this);
