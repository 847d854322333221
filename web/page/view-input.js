// Mouse and touch on the canvas, turned into the engine's view and clicks,
// as on the desktop: half a degree of turn per pixel of drag (the figure
// follows the hand), the elevation held within ±90°, the wheel or a pinch
// zooms about the point between the fingers, Shift + drag or two fingers
// pan; a tap (or a click that hardly moves) is a left click. The editor
// passes onClick and onRaise (a long press then drag raises the cursor).
(function (root) {
  'use strict';

  const TURN_PER_PIXEL = 5;      // tenths of a degree
  const MAX_ELEVATION = 900;
  const FULL_TURN = 3600;
  const HALF_TURN = 1800;
  const ZOOM_PER_NOTCH = 1.25;
  const WHEEL_NOTCH = 100;       // deltaY of one wheel notch
  const CLICK_SLOP = 4;          // CSS pixels a click may move
  const LONG_PRESS_MS = 500;
  const MIN_UNIT = 5;
  const MAX_UNIT = 10000;

  const wrap = (a) => ((a % FULL_TURN) + FULL_TURN) % FULL_TURN;
  const signed = (a) => (a >= HALF_TURN ? a - FULL_TURN : a);
  const limit = (e) => Math.max(-MAX_ELEVATION, Math.min(MAX_ELEVATION, e));

  function attach(canvas, engine, changed, options = {}) {
    const pointers = new Map();  // pointerId → {x, y}
    let gesture = null;

    const at = (e) => {
      const r = canvas.getBoundingClientRect();
      return { x: Math.round(e.clientX - r.left), y: Math.round(e.clientY - r.top) };
    };

    const zoomBy = (x, y, factor) => {
      const v = engine.view();
      const scaled = (u) => {
        let n = Math.round(u * factor);
        if (n === u && factor !== 1) n += factor > 1 ? 1 : -1;
        return Math.max(MIN_UNIT, Math.min(MAX_UNIT, n));
      };
      engine.zoomAbout(x, y, scaled(v.unitX), scaled(v.unitY));
      changed();
    };

    const startSingle = (p, e) => {
      const v = engine.view();
      gesture = {
        kind: 'press', start: p, last: p, azimuth: v.azimuth, elevation: limit(signed(v.elevation)),
        pan: e.shiftKey || e.button === 1, timer: null,
      };
      if (options.onRaise && e.pointerType !== 'mouse') {
        gesture.timer = setTimeout(() => {
          if (gesture && gesture.kind === 'press') {
            gesture.kind = 'raise';
            options.onRaise('start', gesture.start);
          }
        }, LONG_PRESS_MS);
      }
    };

    const startPair = () => {
      const [a, b] = [...pointers.values()];
      const v = engine.view();
      if (gesture && gesture.timer) clearTimeout(gesture.timer);
      gesture = {
        kind: 'pair', distance: Math.hypot(a.x - b.x, a.y - b.y) || 1, unitX: v.unitX, unitY: v.unitY,
        mid: { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 },
      };
    };

    canvas.addEventListener('pointerdown', (e) => {
      canvas.setPointerCapture(e.pointerId);
      const p = at(e);
      pointers.set(e.pointerId, p);
      if (e.button === 2 && options.onRaise) {
        gesture = { kind: 'raise', start: p, timer: null };
        options.onRaise('start', p);
      } else if (pointers.size === 1) {
        startSingle(p, e);
      } else if (pointers.size === 2) {
        startPair();
      }
      e.preventDefault();
    });

    canvas.addEventListener('pointermove', (e) => {
      const p = at(e);
      if (!pointers.has(e.pointerId)) {
        if (options.onHover) options.onHover(p);
        return;
      }
      pointers.set(e.pointerId, p);
      if (!gesture) return;
      if (gesture.kind === 'pair' && pointers.size === 2) {
        const [a, b] = [...pointers.values()];
        const mid = { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
        const dx = Math.round(mid.x - gesture.mid.x), dy = Math.round(mid.y - gesture.mid.y);
        if (dx || dy) {
          engine.panBy(dx, dy);
          gesture.mid = { x: gesture.mid.x + dx, y: gesture.mid.y + dy };
        }
        const ratio = Math.hypot(a.x - b.x, a.y - b.y) / gesture.distance;
        const v = engine.view();
        const unitX = Math.max(MIN_UNIT, Math.min(MAX_UNIT, Math.round(gesture.unitX * ratio)));
        const unitY = Math.max(MIN_UNIT, Math.min(MAX_UNIT, Math.round(gesture.unitY * ratio)));
        if (unitX !== v.unitX || unitY !== v.unitY) engine.zoomAbout(Math.round(mid.x), Math.round(mid.y), unitX, unitY);
        changed();
        return;
      }
      if (gesture.kind === 'raise') {
        options.onRaise('move', p);
        changed();
        return;
      }
      const dx = p.x - gesture.start.x, dy = p.y - gesture.start.y;
      if (gesture.kind === 'press' && Math.hypot(dx, dy) > CLICK_SLOP) {
        if (gesture.timer) clearTimeout(gesture.timer);
        gesture.kind = gesture.pan ? 'pan' : 'turn';
      }
      if (gesture.kind === 'turn') {
        engine.setView(wrap(gesture.azimuth - TURN_PER_PIXEL * dx), wrap(limit(gesture.elevation + TURN_PER_PIXEL * dy)));
        changed();
      } else if (gesture.kind === 'pan') {
        engine.panBy(p.x - gesture.last.x, p.y - gesture.last.y);
        gesture.last = p;
        changed();
      }
    });

    const end = (e) => {
      const p = at(e);
      const was = pointers.has(e.pointerId);
      pointers.delete(e.pointerId);
      if (!was || !gesture) return;
      if (gesture.timer) clearTimeout(gesture.timer);
      if (gesture.kind === 'press' && e.type === 'pointerup' && options.onClick) options.onClick(gesture.start, e);
      else if (gesture.kind === 'raise') options.onRaise('end', p);
      if (pointers.size === 0) gesture = null;
      else if (gesture.kind === 'pair') gesture = null;  // the other finger lifts too before anything else
      changed();
    };
    canvas.addEventListener('pointerup', end);
    canvas.addEventListener('pointercancel', end);
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    canvas.addEventListener('wheel', (e) => {
      e.preventDefault();
      const p = at(e);
      zoomBy(p.x, p.y, Math.pow(ZOOM_PER_NOTCH, -e.deltaY / WHEEL_NOTCH));
    }, { passive: false });
    canvas.style.touchAction = 'none';
    return { zoomBy };
  }

  const api = { attach, wrap, limit, signed };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.StereonInput = api;
})(typeof self !== 'undefined' ? self : this);
