// Paints the engine's frames ({clear, calls}) on a canvas and writes them as
// SVG, in the look of the screen or of the textbook (the desktop program's
// export: fine lines, even dashes that start and end with a dash, round
// point markers, italic serif names with Chinese ones upright).
(function (root) {
  'use strict';

  const LOOKS = {
    screen: {
      lineWidth: 1, dash: [4, 3], fitDashes: false, joinDashedRuns: false, lineCentre: 0.5,
      markerRadius: -1, labelDx: 0, labelDy: 0,
      font: '14px "Noto Sans CJK SC", sans-serif', uprightFont: null,
    },
    textbook: {
      lineWidth: 1, dash: [5, 3.5], fitDashes: true, joinDashedRuns: true, lineCentre: 0,
      markerRadius: 1.6, labelDx: 3, labelDy: 1,
      font: 'italic 15px "DejaVu Serif", "Noto Serif CJK SC", "Noto Sans CJK SC", serif',
      uprightFont: '15px "DejaVu Serif", "Noto Serif CJK SC", "Noto Sans CJK SC", serif',
    },
  };
  // Dashed lines that turn by at most this (degrees) at a common end are one
  // run, like the pieces of a drawn circle; shorter runs are drawn solid.
  const LONGEST_BEND = 30;
  const SHORTEST_DASHED = 3;  // line widths
  const LAST_LATIN = 0x024f;
  const SOLID = 0;
  const DASHED = 1;

  function colourOf(value) {
    return '#' + (value & 0xffffff).toString(16).padStart(6, '0');
  }

  // Names in Latin letters are italic; one with a letter beyond Latin stands upright.
  function fontFor(look, text) {
    if (!look.uprightFont) return look.font;
    for (const ch of text) if (ch.codePointAt(0) > LAST_LATIN && /\p{L}/u.test(ch)) return look.uprightFont;
    return look.font;
  }

  function bend(a, b) {
    const d0 = Math.atan2(a.y1 - a.y0, a.x1 - a.x0), d1 = Math.atan2(b.y1 - b.y0, b.x1 - b.x0);
    let turn = Math.abs(d1 - d0) * 180 / Math.PI;
    if (turn > 180) turn = 360 - turn;
    return turn;
  }

  // The frame's calls as strokes: runs of continuing dashed lines joined,
  // each with the points of its polyline, in frame coordinates.
  function strokes(look, calls) {
    const out = [];
    for (let i = 0; i < calls.length; ++i) {
      const c = calls[i];
      if (c.op !== 'line') { out.push(c); continue; }
      const points = [[c.x0, c.y0], [c.x1, c.y1]];
      let last = c;
      while (look.joinDashedRuns && c.style === DASHED && i + 1 < calls.length) {
        const n = calls[i + 1];
        if (n.op !== 'line' || n.style !== DASHED || n.colour !== c.colour || n.x0 !== last.x1 ||
            n.y0 !== last.y1 || bend(last, n) > LONGEST_BEND) break;
        points.push([n.x1, n.y1]);
        last = n;
        ++i;
      }
      out.push({ op: 'stroke', points, colour: c.colour, style: c.style });
    }
    return out;
  }

  function lengthOf(points, scale) {
    let length = 0;
    for (let k = 1; k < points.length; ++k)
      length += Math.hypot(points[k][0] - points[k - 1][0], points[k][1] - points[k - 1][1]) * scale;
    return length;
  }

  // The dash pattern in output units: fitted so that a run holds whole
  // periods and one more dash; [] (solid) for runs too short to show a gap.
  function dashesFor(look, width, length) {
    const on = look.dash[0] * width, off = look.dash[1] * width;
    if (!look.fitDashes) return [on, off];
    if (length < SHORTEST_DASHED * width) return [];
    const periods = Math.max(1, Math.round((length - on) / (on + off)));
    const stretch = length / (periods * (on + off) + on);
    return [on * stretch, off * stretch];
  }

  // Paints `frame` with frame point p at p · scale + offset (output units).
  function paint(ctx, frame, lookName, scale = 1, offset = [0, 0]) {
    const look = LOOKS[lookName];
    const map = (x, y) => [x * scale + offset[0] + look.lineCentre, y * scale + offset[1] + look.lineCentre];
    ctx.save();
    ctx.fillStyle = colourOf(frame.clear === undefined ? 0xffffff : frame.clear);
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    ctx.lineWidth = look.lineWidth;
    ctx.lineCap = 'butt';
    ctx.lineJoin = 'round';
    ctx.textBaseline = 'top';
    for (const s of strokes(look, frame.calls)) {
      if (s.op === 'stroke') {
        ctx.strokeStyle = colourOf(s.colour);
        ctx.setLineDash(s.style === DASHED ? dashesFor(look, look.lineWidth, lengthOf(s.points, scale)) : []);
        ctx.beginPath();
        s.points.forEach(([x, y], k) => { const [px, py] = map(x, y); k ? ctx.lineTo(px, py) : ctx.moveTo(px, py); });
        ctx.stroke();
      } else if (s.op === 'text') {
        ctx.fillStyle = colourOf(s.colour);
        ctx.font = fontFor(look, s.text);
        ctx.fillText(s.text, s.x * scale + offset[0] + look.labelDx, s.y * scale + offset[1] + look.labelDy);
      } else if (s.op === 'marker') {
        ctx.fillStyle = colourOf(s.colour);
        if (look.markerRadius < 0) {
          ctx.fillRect(s.left * scale + offset[0], s.top * scale + offset[1],
            (s.right - s.left) * scale, (s.bottom - s.top) * scale);
        } else if (look.markerRadius > 0) {
          ctx.beginPath();
          ctx.arc(((s.left + s.right) / 2) * scale + offset[0], ((s.top + s.bottom) / 2) * scale + offset[1],
            look.markerRadius, 0, 2 * Math.PI);
          ctx.fill();
        }
      }
    }
    ctx.restore();
  }

  // The box round what a frame draws: [left, top, right, bottom], or null.
  function bounds(calls) {
    let box = null;
    const add = (x, y) => {
      if (!box) box = [x, y, x, y];
      else box = [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)];
    };
    for (const c of calls) {
      if (c.op === 'line') { add(c.x0, c.y0); add(c.x1, c.y1); }
      else if (c.op === 'text') add(c.x, c.y);
      else if (c.op === 'marker') { add(c.left, c.top); add(c.right, c.bottom); }
    }
    return box;
  }

  function escapeXml(text) {
    return text.replace(/[&<>"]/g, (ch) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[ch]));
  }

  // The frame as an SVG document in the textbook look, cropped to what it
  // draws with `margin` output units round it.
  function svg(frame, scale, margin) {
    const look = LOOKS.textbook;
    const box = bounds(frame.calls) || [0, 0, 0, 0];
    const ox = margin - box[0] * scale, oy = margin - box[1] * scale;
    const width = Math.ceil((box[2] - box[0]) * scale + 2 * margin);
    const height = Math.ceil((box[3] - box[1]) * scale + 2 * margin);
    const f = (v) => Number(v.toFixed(3));
    const parts = [`<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`,
      `<rect width="100%" height="100%" fill="${colourOf(frame.clear === undefined ? 0xffffff : frame.clear)}"/>`];
    for (const s of strokes(look, frame.calls)) {
      if (s.op === 'stroke') {
        const pts = s.points.map(([x, y]) => `${f(x * scale + ox)},${f(y * scale + oy)}`).join(' ');
        const dashes = s.style === DASHED ? dashesFor(look, look.lineWidth, lengthOf(s.points, scale)) : [];
        const dash = dashes.length ? ` stroke-dasharray="${dashes.map(f).join(' ')}"` : '';
        parts.push(`<polyline points="${pts}" fill="none" stroke="${colourOf(s.colour)}" stroke-width="${look.lineWidth}"${dash}/>`);
      } else if (s.op === 'text') {
        const italic = fontFor(look, s.text) === look.font;
        parts.push(`<text x="${f(s.x * scale + ox + look.labelDx)}" y="${f(s.y * scale + oy + look.labelDy)}" dominant-baseline="hanging" font-family="DejaVu Serif, Noto Serif CJK SC, serif" font-size="15"${italic ? ' font-style="italic"' : ''} fill="${colourOf(s.colour)}">${escapeXml(s.text)}</text>`);
      } else if (s.op === 'marker' && look.markerRadius > 0) {
        parts.push(`<circle cx="${f(((s.left + s.right) / 2) * scale + ox)}" cy="${f(((s.top + s.bottom) / 2) * scale + oy)}" r="${look.markerRadius}" fill="${colourOf(s.colour)}"/>`);
      }
    }
    parts.push('</svg>\n');
    return parts.join('\n');
  }

  const api = { paint, svg, bounds, LOOKS };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.StereonPainter = api;
})(typeof self !== 'undefined' ? self : this);
