// The figure page: the document embedded in the page (base64, element
// #stereon-document) drawn in the textbook look on a canvas filling the
// window; turn and zoom with mouse and touch, clicks press the figure's
// on-screen buttons (nothing stays selected), motions and folds run, the
// bar switches 斜二测 and offers the document and an SVG for download.
// Test hooks on window.stereon (ready, documentFrame, save, load, run,
// view, screenFrame, svg).
(function () {
  'use strict';
  const { Engine } = StereonApi;
  const FILL = 0.8;                    // a larger figure is made to fill this much of the window

  const canvas = document.getElementById('figure');
  const ctx = canvas.getContext('2d');
  // Downloads are named after the page's own file (正方体.html → 正方体.stn).
  const fileName = decodeURIComponent(location.pathname.split('/').pop() || '').replace(/\.html?$/i, '');
  const name = fileName || document.title || 'figure';
  if (fileName) document.title = fileName;
  let engine = null;
  let dirty = true;

  function decodeDocument() {
    const text = document.getElementById('stereon-document').textContent.trim();
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  function size() {
    const fitted = StereonPage.fitCanvas(canvas);
    if (fitted.resized) dirty = true;
    return fitted;
  }

  // The figure (without its axes) in the middle of the window, made smaller
  // when it does not fit.
  function place() {
    const { w, h } = size();
    const figureBox = () => StereonPainter.bounds(engine.figureFrame(1, Engine.AXES_OFF).calls);
    let box = figureBox();
    if (!box) return;
    const bw = box[2] - box[0], bh = box[3] - box[1];
    const factor = Math.min(1, (w * FILL) / Math.max(1, bw), (h * FILL) / Math.max(1, bh));
    if (factor < 1) {
      const v = engine.view();
      engine.zoomAbout(Math.round((box[0] + box[2]) / 2), Math.round((box[1] + box[3]) / 2),
        Math.max(1, Math.round(v.unitX * factor)), Math.max(1, Math.round(v.unitY * factor)));
      box = figureBox();
    }
    engine.panBy(Math.round(w / 2 - (box[0] + box[2]) / 2), Math.round(h / 2 - (box[1] + box[3]) / 2));
  }

  function draw() {
    const { ratio } = size();
    if (dirty || engine.needsFrame()) {
      let frame;
      try {
        frame = engine.frame();
      } catch (error) {
        // A construction chain far deeper than any textbook figure runs out
        // of the browser's call stack; the page says so and stops drawing.
        document.getElementById('status').textContent = StereonPage.TOO_DEEP;
        return;
      }
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      StereonPainter.paint(ctx, frame, 'textbook');
      dirty = false;
    }
    requestAnimationFrame(draw);
  }

  function toggleOblique() {
    StereonPage.toggleOblique(engine);
    dirty = true;
  }

  function start(factory) {
    return Engine.create(factory).then((e) => {
      engine = e;
      if (engine.load(decodeDocument()) !== 1) throw new Error('文档无法读取');
      engine.clearSelected();  // the page shows the figure, not what was selected when it was saved
      place();
      StereonInput.attach(canvas, engine, () => { dirty = true; }, {
        onClick: (p) => {
          engine.mouse(Engine.MOUSE.leftDown, p.x, p.y);
          engine.mouse(Engine.MOUSE.leftUp, p.x, p.y);
          engine.clearSelected();
        },
      });
      document.getElementById('oblique').addEventListener('click', toggleOblique);
      document.getElementById('reset').addEventListener('click', () => {
        engine.load(engine.documentText);
        place();
        dirty = true;
      });
      document.getElementById('save-document').addEventListener('click', () =>
        StereonPage.download(name + '.stn', 'application/x-stereon', engine.save()));
      document.getElementById('save-svg').addEventListener('click', () =>
        StereonPage.download(name + '.svg', 'image/svg+xml', StereonPage.figureSvg(engine)));
      window.addEventListener('resize', () => { dirty = true; });
      requestAnimationFrame(draw);
      return engine;
    });
  }

  const ready = start(StereonEngine);
  window.stereon = {
    ready: ready.then(() => undefined),
    documentFrame: () => engine.documentFrame(),
    save: () => engine.save(),
    // The document as it is, its stored view included.
    load: (text) => {
      const ok = engine.load(text);
      dirty = true;
      return ok;
    },
    // The construction language on the figure: its answer key, or {error}.
    run: (script) => {
      const answer = engine.run(script);
      dirty = true;
      return answer;
    },
    view: () => engine.view(),
    screenFrame: () => engine.frame(),
    svg: () => StereonPage.figureSvg(engine),
  };
  ready.catch((error) => {
    document.getElementById('status').textContent =
      error instanceof RangeError ? StereonPage.TOO_DEEP : '无法显示图形：' + error.message;
  });
})();
