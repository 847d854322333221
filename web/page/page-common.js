// What the figure page and the editor share beyond the engine and the
// painter: the canvas sized to its box, downloads, the figure as SVG and
// the 斜二测 switch.
(function (root) {
  'use strict';
  // 斜二测 is left for the ordinary view looking the same way, as on the desktop.
  const ORDINARY_VIEW = [1950, 1840];
  // The SVG is drawn 16 times finer, with a margin of 8 pixels, as the desktop export.
  const FINE_SCALE = 16;
  const SVG_MARGIN = 8;
  const TOO_DEEP = '这个图形的构造层次太深，浏览器无法绘制；请用 Stereon 桌面程序打开';

  // The canvas's pixels to its CSS box at the device's pixel ratio; `resized`
  // is true when they had to change.
  function fitCanvas(canvas) {
    const ratio = window.devicePixelRatio || 1;
    const w = canvas.clientWidth, h = canvas.clientHeight;
    const resized = canvas.width !== Math.round(w * ratio) || canvas.height !== Math.round(h * ratio);
    if (resized) {
      canvas.width = Math.round(w * ratio);
      canvas.height = Math.round(h * ratio);
    }
    return { w, h, ratio, resized };
  }

  function download(name, type, data) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(data instanceof Blob ? data : new Blob([data], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function figureSvg(engine) {
    return StereonPainter.svg(engine.figureFrame(FINE_SCALE, StereonApi.Engine.AXES_AS_SHOWN), 1 / FINE_SCALE, SVG_MARGIN);
  }

  function toggleOblique(engine) {
    if (engine.isOblique()) engine.setView(ORDINARY_VIEW[0], ORDINARY_VIEW[1]);
    else engine.setOblique();
  }

  root.StereonPage = { fitCanvas, download, figureSvg, toggleOblique, FINE_SCALE, SVG_MARGIN, TOO_DEEP };
})(typeof self !== 'undefined' ? self : this);
