// The editor in the browser: the desktop program's figure editing over the
// same engine. Every command that may change the figure runs between two
// copies of the document, as on the desktop: a change goes on the undo
// stack (200 steps) and sets the modified mark unless the figure is back to
// the saved one. Test hooks on window.stereon.
(function () {
  'use strict';
  const { Engine } = StereonApi;
  const { COMMANDS, MENUS } = StereonCommands;
  const { tr } = StereonI18n;

  const PICK_IN_ORDER = 5;      // a click picks a point, else a segment, else a face, else its solid
  const UNDO_STEPS = 200;
  const DEFAULT_VIEW = [195, 183];
  const DEFAULT_UNIT = 100;
  const DEFAULT_GRID_STEP = 0.1;
  const TURN_PER_KEY = 50;      // an arrow key turns by 5°
  const ZOOM_PER_KEY = 1.25;
  const PNG_MAGNIFY = 2;
  const DECIMALS = 4;
  const HINT_MS = 6000;
  const MEASURE_TITLES = {
    1: QT_TRANSLATE_NOOP('Editor', '距离'), 3: QT_TRANSLATE_NOOP('Editor', '点到直线的距离'),
    4: QT_TRANSLATE_NOOP('Editor', '点到平面的距离'), 5: QT_TRANSLATE_NOOP('Editor', '异面直线的距离'),
    6: QT_TRANSLATE_NOOP('Editor', '直线所成角'), 7: QT_TRANSLATE_NOOP('Editor', '线面角'),
    8: QT_TRANSLATE_NOOP('Editor', '二面角'), 9: QT_TRANSLATE_NOOP('Editor', '面积'), 10: QT_TRANSLATE_NOOP('Editor', '表面积'),
    11: QT_TRANSLATE_NOOP('Editor', '体积'), 12: QT_TRANSLATE_NOOP('Editor', '平行直线的距离'),
    13: QT_TRANSLATE_NOOP('Editor', '表面上的最短路径'), 14: QT_TRANSLATE_NOOP('Editor', '侧面展开图的圆心角'),
    16: QT_TRANSLATE_NOOP('Editor', '半径'),
    17: QT_TRANSLATE_NOOP('Editor', '直线与平面的距离'), 18: QT_TRANSLATE_NOOP('Editor', '平行平面的距离'),
  };
  const ANGLE_KINDS = new Set([6, 7, 8, 14]);
  const LENGTH_KIND = 2;
  const SOLID_KINDS = [
    [1, QT_TRANSLATE_NOOP('Editor', '正棱柱')], [2, QT_TRANSLATE_NOOP('Editor', '正棱锥')],
    [3, QT_TRANSLATE_NOOP('Editor', '正棱台')], [4, QT_TRANSLATE_NOOP('Editor', '圆柱')],
    [5, QT_TRANSLATE_NOOP('Editor', '圆锥')], [6, QT_TRANSLATE_NOOP('Editor', '圆台')], [7, QT_TRANSLATE_NOOP('Editor', '球')],
    [11, QT_TRANSLATE_NOOP('Editor', '正四面体')], [12, QT_TRANSLATE_NOOP('Editor', '正八面体')],
    [13, QT_TRANSLATE_NOOP('Editor', '正十二面体')], [14, QT_TRANSLATE_NOOP('Editor', '正二十面体')],
  ];
  const NAME_PATTERN = /^[^\s]{1,16}$/;

  const $ = (id) => document.getElementById(id);

  // The page's own texts (index.html, written there in Chinese), listed
  // here so that the translation files have them.
  const PAGE_TEXTS = [
    QT_TRANSLATE_NOOP('EditorPage', '点'), QT_TRANSLATE_NOOP('EditorPage', '点 (P)'),
    QT_TRANSLATE_NOOP('EditorPage', '线段'), QT_TRANSLATE_NOOP('EditorPage', '线段 (L)'),
    QT_TRANSLATE_NOOP('EditorPage', '面'), QT_TRANSLATE_NOOP('EditorPage', '面 (F)'),
    QT_TRANSLATE_NOOP('EditorPage', '多面体'), QT_TRANSLATE_NOOP('EditorPage', '多面体 (B)'),
    QT_TRANSLATE_NOOP('EditorPage', '线上点'), QT_TRANSLATE_NOOP('EditorPage', '线上点 (M)'),
    QT_TRANSLATE_NOOP('EditorPage', '删除'), QT_TRANSLATE_NOOP('EditorPage', '删除 (Del)'),
    QT_TRANSLATE_NOOP('EditorPage', '全清'), QT_TRANSLATE_NOOP('EditorPage', '全清 (Esc)'),
    QT_TRANSLATE_NOOP('EditorPage', '撤消'), QT_TRANSLATE_NOOP('EditorPage', '撤消 (Ctrl+Z)'),
    QT_TRANSLATE_NOOP('EditorPage', '重做'), QT_TRANSLATE_NOOP('EditorPage', '重做 (Ctrl+Y)'),
    QT_TRANSLATE_NOOP('EditorPage', '斜二测'), QT_TRANSLATE_NOOP('EditorPage', '斜二测画法'),
    QT_TRANSLATE_NOOP('EditorPage', '适合窗口'), QT_TRANSLATE_NOOP('EditorPage', '度量'),
    QT_TRANSLATE_NOOP('EditorPage', '输入作图语句后按 Enter，例如：正方体 ABCD-A1B1C1D1 棱长 2（Tab 补全，↑↓ 翻看）'),
  ];

  // The page in English: its buttons, their tips, the panel's title and
  // the statement field's hint.
  function translatePage() {
    if (!StereonI18n.english) return;
    document.documentElement.lang = 'en';
    const known = new Set(PAGE_TEXTS);
    const translated = (text) => (known.has(text) ? tr('EditorPage', text) : text);
    for (const element of document.querySelectorAll('#toolbar button, #measure h2')) {
      element.textContent = translated(element.textContent);
      if (element.title) element.title = translated(element.title);
    }
    $('statement').placeholder = translated($('statement').placeholder);
  }

  // "1/2", "0.5", "√2/2": a number typed in a dialog, or NaN.
  function parseNumber(text) {
    const t = String(text).trim().replace(/√(\d+(?:\.\d+)?)/g, 'Math.sqrt($1)');
    if (!/^[-+*/().\d\sMath.sqrt]*$/.test(t) || t === '') return NaN;
    try {
      const v = Function('"use strict"; return (' + t + ');')();
      return typeof v === 'number' && Number.isFinite(v) ? v : NaN;
    } catch (error) {
      return NaN;
    }
  }

  function measureLine(item) {
    const number = (v) => v.toFixed(DECIMALS);
    const size = () => ' = ' + number(item.value) + (item.exact ? ' = ' + item.exact : '');
    const angle = () => {
      const degrees = number(item.value) + '°';
      if (item.exact.endsWith('°')) return ' = ' + item.exact;
      if (item.exact) return ': ' + item.exact + ', θ ≈ ' + degrees;
      return ' ≈ ' + degrees;
    };
    if (item.kind === LENGTH_KIND) return (item.subject ? '|' + item.subject + '|' : tr('Editor', '线段长')) + size();
    const title = MEASURE_TITLES[item.kind] && tr('Editor', MEASURE_TITLES[item.kind]);
    if (!title) return '';
    return title + (item.subject ? ' (' + item.subject + ')' : '') + (ANGLE_KINDS.has(item.kind) ? angle() : size());
  }

  class Editor {
    constructor(engine) {
      this.engine = engine;
      this.canvas = $('view');
      this.ctx = this.canvas.getContext('2d');
      this.look = 'screen';
      this.drawPoint = false;
      this.snapOn = true;
      this.gridStep = DEFAULT_GRID_STEP;
      this.measureShown = true;
      this.undoStack = [];
      this.redoStack = [];
      this.fileName = tr('Editor', '未命名.stn');
      // Set when a command changes the figure from the one last opened or
      // saved; the view's own moves never set it.
      this.modified = false;
      this.originChosen = false;
      this.dirty = true;
      this.shownMeasures = null;
      this.lastChange = -1;
      this.clipboard = null;
      this.byId = new Map(COMMANDS.map((c) => [c.id, c]));
      engine.setSnapStep(this.gridStep);
      this.buildMenus();
      this.bindInput();
      this.bindFiles();
      this.bindScripts();
      // The layout is complete: the figure saved from here on is the new one.
      this.placeOrigin();
      this.savedText = engine.save();
      this.refresh();
      requestAnimationFrame(() => this.tick());
    }

    // --- frames ---
    size() {
      const fitted = StereonPage.fitCanvas(this.canvas);
      if (fitted.resized) this.dirty = true;
      return fitted;
    }

    // The origin sits at the canvas centre until the user moves or zooms.
    placeOrigin() {
      if (this.originChosen) return;
      const { w, h } = this.size();
      const v = this.engine.view();
      const x = Math.floor(w / 2), y = Math.floor(h / 2);
      if (v.originX !== x || v.originY !== y) this.engine.setOriginExact(x, y);
    }

    tick() {
      const { ratio } = this.size();
      this.placeOrigin();
      if (this.dirty || this.engine.needsFrame()) {
        let frame;
        try {
          frame = this.engine.frame();
        } catch (error) {
          $('message').textContent = StereonPage.TOO_DEEP;  // the browser's call stack ran out
          return;
        }
        this.ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
        StereonPainter.paint(this.ctx, frame, this.look);
        this.dirty = false;
        this.refresh();
      }
      requestAnimationFrame(() => this.tick());
    }

    changed() { this.dirty = true; }

    // The measure panel, the title and the menus' check marks.
    refresh() {
      const count = this.engine.changeCount();
      if (count === this.lastChange) return;
      this.lastChange = count;
      const lines = this.engine.measureSelection().map(measureLine).filter(Boolean);
      const text = lines.length ? lines.join('\n') : tr('Editor', '选择点、线段、面或立体以度量。');
      if (text !== this.shownMeasures) {
        this.shownMeasures = text;
        $('measures').textContent = text;
      }
      const modified = this.modified;
      document.title = (modified ? '*' : '') + this.fileName + ' - Stereon';
      for (const item of document.querySelectorAll('[data-command]')) {
        const c = this.byId.get(item.dataset.command);
        if (c.checked) item.classList.toggle('checked', !!c.checked(this));
      }
      $('undo-button').disabled = this.undoStack.length === 0;
      $('redo-button').disabled = this.redoStack.length === 0;
    }

    status(text) {
      $('message').textContent = text || '';
      clearTimeout(this.statusTimer);
      if (text) this.statusTimer = setTimeout(() => { $('message').textContent = ''; }, HINT_MS);
    }

    // --- commands, undo ---
    // Runs `change` between two copies of the document; true when it changed the figure.
    changing(change) {
      const before = this.engine.save();
      change();
      const after = this.engine.save();
      if (after === before) return false;
      this.undoStack.push(before);
      if (this.undoStack.length > UNDO_STEPS) this.undoStack.shift();
      this.redoStack = [];
      this.modified = after !== this.savedText;
      return true;
    }

    command(id) {
      const c = this.byId.get(id);
      if (!c) throw new Error('no command ' + id);
      // A command that asks returns a Promise settled once it has run.
      const result = c.may && !c.asks ? this.changing(() => c.run(this)) : c.run(this);
      if (c.may && result === false && c.unchanged) this.status(tr('EditorCommands', c.unchanged));
      this.changed();
      this.lastChange = -1;
      this.refresh();
      return result;
    }

    captureView() {
      const v = this.engine.view();
      return v;
    }

    // Undo and redo restore a snapshot with the view left as it is.
    restore(text) {
      const v = this.captureView();
      this.engine.load(text);
      if (v.oblique) this.engine.setOblique();
      else this.engine.setView(v.azimuth, v.elevation);
      this.engine.setUnit(v.unitX, v.unitY);
      this.engine.setOriginExact(v.originX, v.originY);
      // Undoing back to the saved figure clears the mark.
      this.modified = text !== this.savedText;
      this.changed();
    }

    undo() {
      if (!this.undoStack.length) return;
      this.redoStack.push(this.engine.save());
      this.restore(this.undoStack.pop());
    }

    redo() {
      if (!this.redoStack.length) return;
      this.undoStack.push(this.engine.save());
      this.restore(this.redoStack.pop());
    }

    // --- the figure's commands that ask something ---
    pointAtCursor() {
      if (!this.engine.createPointAtLast()) this.status(tr('Editor', '光标不在可以放点的位置；请先转动视图，再在水平面上单击'));
    }

    async coordinatePoint() {
      const r = await this.ask(tr('Editor', '坐标点'), [['x', 'x', '0'], ['y', 'y', '0'], ['z', 'z', '0']]);
      if (!r) return;
      const [x, y, z] = ['x', 'y', 'z'].map((k) => parseNumber(r[k]));
      if (![x, y, z].every(Number.isFinite) || !this.changing(() => this.engine.createPoint(x, y, z)))
        this.status(tr('Editor', '坐标无效：请输入数（可以是分数或 √）'));
      this.after();
    }

    async pointOnSegment() {
      const r = await this.ask(tr('Editor', '线上点'), [['t', tr('Editor', '比值（起点 0，终点 1）'), '1/2']]);
      if (!r) return;
      const t = parseNumber(r.t);
      if (!Number.isFinite(t)) this.status(tr('Editor', '比值无效'));
      else if (!this.changing(() => this.engine.pointOnSegment(t))) this.status(tr('Editor', '请先选中一条线段'));
      this.after();
    }

    async foldTo() {
      const r = await this.ask(tr('Editor', '转动到'), [['deg', tr('Editor', '角度（度）'), '90']]);
      if (!r) return;
      const d = parseNumber(r.deg);
      if (Number.isFinite(d)) this.changing(() => this.engine.foldBy(d));
      this.after();
    }

    async colour() {
      const r = await this.ask(tr('Editor', '颜色'), [['colour', tr('Editor', '颜色'), '#ff0000', 'color']]);
      if (!r) return;
      const value = parseInt(r.colour.slice(1), 16);
      this.changing(() => this.engine.setColour(value));
      this.after();
    }

    // The current point's name and, for a free point, its coordinates; the
    // coordinates are written only when changed, so renaming moves nothing.
    async properties() {
      const p = this.engine.currentPoint();
      if (!p) { this.status(tr('Editor', '请先选中一个点（单击它），再打开属性。')); return; }
      const free = p.kind === 1;
      const shown = [p.x, p.y, p.z].map((v) => String(Number(v.toFixed(DECIMALS))));
      const fields = [['name', tr('Editor', '名称'), p.name]];
      if (free) fields.push(['x', 'x', shown[0]], ['y', 'y', shown[1]], ['z', 'z', shown[2]]);
      const r = await this.ask(tr('Editor', '点的属性'), fields, free ? '' : tr('Editor', '构造的点跟随它所依赖的对象，只能改名'));
      if (!r) return;
      const moved = free && (r.x !== shown[0] || r.y !== shown[1] || r.z !== shown[2]);
      const renamed = r.name !== p.name;
      if (!moved && !renamed) return;
      if (!NAME_PATTERN.test(r.name)) { this.status(tr('Editor', '名称无效')); return; }
      if (renamed && this.engine.isPointNameUsed(r.name)) { this.status(tr('Editor', '名称“%1”已被使用', r.name)); return; }
      if (moved) {
        const [x, y, z] = [r.x, r.y, r.z].map(parseNumber);
        if (![x, y, z].every(Number.isFinite)) { this.status(tr('Editor', '坐标无效：请输入数（可以是分数或 √）')); return; }
        this.changing(() => this.engine.resetPoint(x, y, z, r.name));
      } else {
        this.changing(() => this.engine.renameCurrentPoint(r.name));
      }
      this.after();
    }

    async solid() {
      const r = await this.ask(tr('Editor', '常用立体'), [
        ['kind', tr('Editor', '立体'), '1', 'select', SOLID_KINDS], ['sides', tr('Editor', '边数（3～12）'), '4'],
        ['byEdge', tr('Editor', '按棱长（否则按外接圆半径）'), true, 'checkbox'], ['size', tr('Editor', '底面'), '2'], ['height', tr('Editor', '高'), '2'],
        ['topSize', tr('Editor', '顶面（棱台、圆台）'), '1'], ['offsetX', tr('Editor', '顶点偏移 x'), '0'], ['offsetY', tr('Editor', '顶点偏移 y'), '0'],
        ['equator', tr('Editor', '画出球的赤道'), true, 'checkbox'],
      ]);
      if (!r) return;
      const p = {
        kind: Number(r.kind), sides: Math.round(parseNumber(r.sides)), byEdge: r.byEdge, size: parseNumber(r.size),
        height: Number(r.kind) === 7 ? 0 : parseNumber(r.height), topSize: parseNumber(r.topSize),
        offsetX: parseNumber(r.offsetX), offsetY: parseNumber(r.offsetY), equator: r.equator,
      };
      if (!this.changing(() => this.engine.constructSolid(p))) this.status(tr('Editor', '这些尺寸构不成立体'));
      this.after();
    }

    // Cut, copy and paste through documents of the program's own format,
    // held by the editor (another tab or program cannot read them).
    copy() {
      const text = this.engine.copySelection();
      if (text === null) { this.status(tr('Editor', '没有可以复制的对象：请先选中点、线段、面或立体')); return false; }
      this.clipboard = text;
      return true;
    }

    cut() {
      if (this.copy()) this.engine.deleteSelection();
    }

    paste() {
      if (!this.clipboard || !this.engine.pasteFigure(this.clipboard)) this.status(tr('Editor', '剪贴板里没有图形'));
    }

    after() {
      this.changed();
      this.lastChange = -1;
      this.refresh();
    }

    // --- the view ---
    resetView() {
      this.engine.setView(DEFAULT_VIEW[0], DEFAULT_VIEW[1]);
      this.engine.setUnit(DEFAULT_UNIT, DEFAULT_UNIT);
      this.originChosen = false;
    }

    standardView(azimuth, elevation, edgeOn) {
      this.engine.setView(azimuth, elevation);
      if (edgeOn) this.status(tr('Editor', '这个视图中水平面看成一条线，左键不能在上面定位光标；放点前请先转动视图'));
    }

    oblique() { StereonPage.toggleOblique(this.engine); }

    async askAngles() {
      const v = this.engine.view();
      const r = await this.ask(tr('Editor', '视角'), [['az', tr('Editor', '水平角（度）'), String(v.azimuth / 10)], ['el', tr('Editor', '仰角（度）'), String(v.elevation / 10)]]);
      if (!r) return;
      const az = parseNumber(r.az), el = parseNumber(r.el);
      if (!Number.isFinite(az) || !Number.isFinite(el)) { this.status(tr('Editor', '角度无效')); return; }
      const { wrap, limit, signed } = StereonInput;
      this.engine.setView(wrap(Math.round(az * 10)), wrap(limit(signed(wrap(Math.round(el * 10))))));
      this.changed();
    }

    fit() {
      const { w, h } = this.size();
      if (this.engine.fitView(w, h)) this.originChosen = true;
    }

    toggleLook() { this.look = this.look === 'textbook' ? 'screen' : 'textbook'; }
    toggleMeasure() {
      this.measureShown = !this.measureShown;
      $('measure').hidden = !this.measureShown;
    }
    toggleDrawPoint() {
      this.drawPoint = !this.drawPoint;
      this.engine.helpLine(this.drawPoint);
    }
    toggleSnap() {
      this.snapOn = !this.snapOn;
      this.engine.setSnapStep(this.snapOn ? this.gridStep : 0);
    }
    // 旋转… (the angle in degrees) and 位似… (the ratio), typed; an exact
    // value such as 2/3 or √2 is taken.
    async image(kind) {
      const rotate = kind === StereonCommands.IMAGE.rotate;
      const r = await this.ask(rotate ? tr('Editor', '旋转') : tr('Editor', '位似'),
        [['amount', rotate ? tr('Editor', '角度（度）') : tr('Editor', '位似比'), rotate ? '90' : '2']]);
      if (!r) return;
      const amount = parseNumber(r.amount);
      if (!Number.isFinite(amount)) { this.status(tr('Editor', '请输入数（可以是分数或 √）')); return; }
      if (!this.changing(() => this.engine.constructImage(kind, amount)))
        this.status(tr('EditorCommands', '没有作出像：请先选中要变换的对象，最后选中决定变换的对象'));
      this.after();
    }

    async askGridStep() {
      const r = await this.ask(tr('Editor', '网格步长'), [['step', tr('Editor', '步长'), String(this.gridStep)]]);
      if (!r) return;
      const step = parseNumber(r.step);
      if (!(step > 0)) { this.status(tr('Editor', '步长应大于 0')); return; }
      this.gridStep = step;
      if (this.snapOn) this.engine.setSnapStep(step);
    }

    about() {
      this.ask(tr('Editor', '关于 Stereon'), [], tr('Editor', 'Stereon：立体几何作图（浏览器版）。图形与计算和桌面程序完全相同。'));
    }

    // --- files ---
    confirmDiscard() {
      return !this.modified || window.confirm(tr('Editor', '图形已修改，放弃修改吗？'));
    }

    newFigure() {
      if (!this.confirmDiscard()) return;
      this.engine.newFigure();
      this.engine.resetLastPoint();
      this.opened(tr('Editor', '未命名.stn'));
    }

    // After New or Open: no undo history, the figure is the saved one, the origin centred.
    opened(name, keepOrigin = false) {
      this.fileName = name;
      this.undoStack = [];
      this.redoStack = [];
      this.originChosen = keepOrigin;
      this.placeOrigin();
      this.savedText = this.engine.save();
      this.modified = false;
      this.after();
    }

    // The origin goes to the canvas centre, as the desktop program opens a
    // document, unless `keepOrigin` (the test hook's load keeps it all).
    openText(name, bytes, keepOrigin = false) {
      if (this.engine.load(bytes) !== 1) {
        this.status(tr('Editor', '无法打开文档“%1”：不是有效的 Stereon 文档', name));
        return false;
      }
      this.engine.resetLastPoint();
      this.opened(name, keepOrigin);
      return true;
    }

    openFile() {
      if (!this.confirmDiscard()) return;
      $('open-file').click();
    }

    saveFile() {
      const text = this.engine.saveDocument();
      if (text === null) { this.status(tr('Editor', '无法保存文档')); return; }
      this.savedText = text;
      this.modified = false;
      StereonPage.download(this.fileName, 'application/x-stereon', text);
      this.after();
    }

    baseName() { return this.fileName.replace(/\.stn$/i, ''); }

    exportSvg() { StereonPage.download(this.baseName() + '.svg', 'image/svg+xml', StereonPage.figureSvg(this.engine)); }

    exportPng() {
      const { FINE_SCALE, SVG_MARGIN } = StereonPage;
      const frame = this.engine.figureFrame(FINE_SCALE, Engine.AXES_AS_SHOWN);
      const box = StereonPainter.bounds(frame.calls) || [0, 0, 0, 0];
      const scale = PNG_MAGNIFY / FINE_SCALE, margin = SVG_MARGIN * PNG_MAGNIFY;
      const canvas = document.createElement('canvas');
      canvas.width = Math.ceil((box[2] - box[0]) * scale + 2 * margin);
      canvas.height = Math.ceil((box[3] - box[1]) * scale + 2 * margin);
      const ctx = canvas.getContext('2d');
      ctx.scale(PNG_MAGNIFY, PNG_MAGNIFY);
      StereonPainter.paint(ctx, frame, 'textbook', 1 / FINE_SCALE,
        [SVG_MARGIN - box[0] / FINE_SCALE, SVG_MARGIN - box[1] / FINE_SCALE]);
      canvas.toBlob((blob) => StereonPage.download(this.baseName() + '.png', 'image/png', blob), 'image/png');
    }

    // The figure page, put together from the files the editor was served with.
    async exportPage() {
      const parts = ['figure.html', 'stereon-engine.js', 'engine-api.js', 'painter.js', 'view-input.js', 'page-common.js',
        'figure-page.js'];
      const texts = await Promise.all(parts.map((p) => fetch(p).then((r) => r.text())));
      const bytes = new TextEncoder().encode(this.engine.save());
      let binary = '';
      for (const b of bytes) binary += String.fromCharCode(b);
      const scripts = texts.slice(1).map((code) => '<script>\n' + code.replace(/<\/script/g, '<\\/script') + '\n</script>\n').join('');
      const escape = (t) => t.replace(/[&<>"']/g, (ch) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[ch]));
      const fills = { '@TITLE@': escape(this.baseName()), '@DOCUMENT@': btoa(binary), '@SCRIPTS@': scripts };
      const page = texts[0].replace(/@TITLE@|@DOCUMENT@|@SCRIPTS@/g, (mark) => fills[mark]);
      StereonPage.download(this.baseName() + '.html', 'text/html', page);
    }

    // --- dialogs ---
    // fields: [key, label, value, type?, options?]; resolves to the values or null.
    ask(title, fields, note) {
      const dialog = $('dialog');
      const form = $('dialog-form');
      form.replaceChildren();
      const heading = document.createElement('h3');
      heading.textContent = title;
      form.appendChild(heading);
      if (note) {
        const p = document.createElement('p');
        p.textContent = note;
        form.appendChild(p);
      }
      const inputs = {};
      for (const [key, label, value, type, options] of fields) {
        const row = document.createElement('label');
        row.textContent = label + ' ';
        let input;
        if (type === 'select') {
          input = document.createElement('select');
          for (const [v, text] of options) input.add(new Option(tr('Editor', text), v, false, String(v) === String(value)));
        } else {
          input = document.createElement('input');
          input.type = type || 'text';
          if (type === 'checkbox') input.checked = !!value;
          else input.value = value;
        }
        input.name = key;
        inputs[key] = input;
        row.appendChild(input);
        form.appendChild(row);
      }
      const buttons = document.createElement('div');
      buttons.className = 'buttons';
      buttons.innerHTML = '<button value="cancel" type="submit"></button> <button value="ok" type="submit" id="dialog-ok"></button>';
      buttons.firstChild.textContent = tr('Editor', '取消');
      buttons.lastChild.textContent = tr('Editor', '确定');
      form.appendChild(buttons);
      return new Promise((resolve) => {
        dialog.onclose = () => {
          if (dialog.returnValue !== 'ok') { resolve(null); return; }
          const values = {};
          for (const [key, input] of Object.entries(inputs)) values[key] = input.type === 'checkbox' ? input.checked : input.value;
          resolve(values);
        };
        dialog.returnValue = '';
        dialog.showModal();
        const first = form.querySelector('input, select');
        if (first) first.focus();
      });
    }

    // --- menus and keys ---
    buildMenus() {
      translatePage();
      const bar = $('menubar');
      for (const menu of MENUS) {
        const top = document.createElement('div');
        top.className = 'menu';
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = tr('EditorMenus', menu);
        const list = document.createElement('div');
        list.className = 'items';
        top.append(button, list);
        button.addEventListener('click', () => {
          const open = top.classList.contains('open');
          for (const m of bar.querySelectorAll('.menu')) m.classList.remove('open');
          if (!open) top.classList.add('open');
        });
        for (const c of COMMANDS.filter((x) => x.menu === menu)) {
          if (c.separator && list.childElementCount) list.appendChild(document.createElement('hr'));
          const item = document.createElement('button');
          item.type = 'button';
          item.dataset.command = c.id;
          item.innerHTML = '<span></span><kbd></kbd>';
          item.firstChild.textContent = tr('EditorCommands', c.label);
          item.lastChild.textContent = c.key || '';
          item.addEventListener('click', () => {
            top.classList.remove('open');
            this.command(c.id);
          });
          list.appendChild(item);
        }
        bar.appendChild(top);
      }
      this.examplesMenu = bar.querySelectorAll('.menu')[MENUS.indexOf('示例')].querySelector('.items');
      document.addEventListener('pointerdown', (e) => {
        if (!bar.contains(e.target)) for (const m of bar.querySelectorAll('.menu')) m.classList.remove('open');
      });
      for (const button of document.querySelectorAll('#toolbar [data-run]'))
        button.addEventListener('click', () => this.command(button.dataset.run));
    }

    addExamples(names) {
      for (const name of names) {
        const item = document.createElement('button');
        item.type = 'button';
        item.textContent = name.replace(/\.stn$/, '');
        item.addEventListener('click', async () => {
          item.closest('.menu').classList.remove('open');
          if (!this.confirmDiscard()) return;
          const bytes = new Uint8Array(await (await fetch('examples/' + name)).arrayBuffer());
          this.openText(name, bytes);
        });
        this.examplesMenu.appendChild(item);
      }
    }

    keyName(e) {
      const key = e.key.length === 1 ? e.key.toUpperCase() : e.key;
      return (e.ctrlKey || e.metaKey ? 'Ctrl+' : '') + (e.shiftKey && key.length > 1 ? 'Shift+' : '') +
        (e.shiftKey && e.ctrlKey && key.length === 1 ? 'Shift+' : '') + key;
    }

    bindInput() {
      const engine = this.engine;
      const input = StereonInput.attach(this.canvas, engine, () => {
        this.originChosen = this.originChosen || this.viewMoved();
        this.changed();
      }, {
        onClick: (p) => {
          this.changing(() => {
            engine.setSelType(PICK_IN_ORDER);
            engine.mouse(Engine.MOUSE.leftDown, p.x, p.y);
            engine.mouse(Engine.MOUSE.leftUp, p.x, p.y);
          });
          this.showCursor(engine.lastPoint());
          this.after();
        },
        onRaise: (phase, p) => {
          if (phase === 'start') engine.mouse(Engine.MOUSE.rightDown, p.x, p.y);
          else if (phase === 'move') engine.mouse(Engine.MOUSE.move, p.x, p.y);
          else engine.mouse(Engine.MOUSE.rightUp, p.x, p.y);
          this.showCursor(phase === 'end' ? engine.lastPoint() : engine.cursorAt(p.x, p.y));
          this.changed();
        },
        onHover: (p) => {
          engine.mouse(Engine.MOUSE.move, p.x, p.y);
          this.showCursor(engine.cursorAt(p.x, p.y));
          this.changed();
        },
      });
      this.zoomBy = input.zoomBy;
      this.canvas.addEventListener('dblclick', (e) => {
        const r = this.canvas.getBoundingClientRect();
        if (engine.pointAtPixel(Math.round(e.clientX - r.left), Math.round(e.clientY - r.top))) this.command('edit-properties');
      });
      document.addEventListener('keydown', (e) => {
        if (e.target.closest && e.target.closest('input, select, textarea, dialog')) return;
        const name = this.keyName(e);
        const c = COMMANDS.find((x) => x.key === name || (x.keys && x.keys.includes(name)));
        if (c) {
          e.preventDefault();
          this.command(c.id);
          return;
        }
        const v = engine.view();
        const { wrap, limit, signed } = StereonInput;
        const turn = { ArrowLeft: [-TURN_PER_KEY, 0], ArrowRight: [TURN_PER_KEY, 0], ArrowUp: [0, TURN_PER_KEY], ArrowDown: [0, -TURN_PER_KEY] }[e.key];
        if (turn) {
          engine.setView(wrap(v.azimuth + turn[0]), wrap(limit(limit(signed(v.elevation)) + turn[1])));
        } else if (e.key === '+' || e.key === '=' || e.key === '-') {
          const { w, h } = this.size();
          this.zoomBy(Math.floor(w / 2), Math.floor(h / 2), e.key === '-' ? 1 / ZOOM_PER_KEY : ZOOM_PER_KEY);
          this.originChosen = true;
        } else {
          return;
        }
        e.preventDefault();
        this.changed();
      });
    }

    // Zooming and panning place the origin where the user wants it.
    viewMoved() {
      const v = this.engine.view();
      const { w, h } = this.size();
      return v.originX !== Math.floor(w / 2) || v.originY !== Math.floor(h / 2);
    }

    showCursor(p) {
      const f = (v) => v.toFixed(2);
      $('cursor').textContent = p && Math.abs(p.x) < 1e5 ? `x ${f(p.x)}  y ${f(p.y)}  z ${f(p.z)}` : tr('Editor', '光标无法定位');
    }

    bindFiles() {
      $('open-file').addEventListener('change', async (e) => {
        const file = e.target.files[0];
        e.target.value = '';
        if (file) this.openText(file.name, new Uint8Array(await file.arrayBuffer()));
      });
      this.canvas.addEventListener('dragover', (e) => e.preventDefault());
      this.canvas.addEventListener('drop', async (e) => {
        e.preventDefault();
        const file = e.dataTransfer.files[0];
        if (file && this.confirmDiscard()) this.openText(file.name, new Uint8Array(await file.arrayBuffer()));
      });
    }

    // The construction language's input bar, once the engine has it: Enter
    // runs a line as one undo step, ↑ and ↓ recall the lines run, Tab
    // completes a keyword or a point name, as the desktop's bar does.
    bindScripts() {
      if (!this.engine.hasScripts()) return;
      const field = $('statement');
      const lines = [];
      let recalled = 0, draft = '';
      $('inputbar').hidden = false;
      $('inputbar').addEventListener('submit', (e) => {
        e.preventDefault();
        const text = field.value;
        if (!text.trim()) return;
        let answer = null;
        this.changing(() => { answer = this.engine.runStatement(text, StereonI18n.english); });
        if (answer.error) {
          this.status(tr('Editor', '第 %1 列：%2', answer.error.column || 1, answer.error.message));
          const at = [...text].slice(0, Math.max(0, answer.error.column - 1)).join('').length;
          field.setSelectionRange(at, at);
        } else {
          lines.push(text);
          recalled = lines.length;
          field.value = '';
          if (answer.measured) this.status(measureLine(answer));
        }
        this.after();
      });
      field.addEventListener('keydown', (e) => {
        if ((e.key === 'ArrowUp' || e.key === 'ArrowDown') && lines.length) {
          e.preventDefault();
          if (recalled === lines.length) draft = field.value;
          recalled = Math.max(0, Math.min(lines.length, recalled + (e.key === 'ArrowUp' ? -1 : 1)));
          field.value = recalled === lines.length ? draft : lines[recalled];
        } else if (e.key === 'Tab') {
          e.preventDefault();
          this.complete(field);
        }
      });
    }

    complete(field) {
      const text = field.value, cursor = field.selectionStart;
      let start = cursor;
      // Back over the word; a capital Latin letter begins a point name in a run like AC1.
      while (start > 0 && /[\p{L}\p{N}'′]/u.test(text[start - 1])) {
        --start;
        if (/[A-Z]/.test(text[start])) break;
      }
      const prefix = text.slice(start, cursor);
      if (!prefix) return;
      const choices = this.engine.completions(prefix);
      if (!choices.length) return;
      let common = choices[0];
      for (const c of choices) while (!c.startsWith(common)) common = common.slice(0, -1);
      const completed = choices.length === 1 ? common + ' ' : common;
      field.value = text.slice(0, start) + completed + text.slice(cursor);
      field.setSelectionRange(start + completed.length, start + completed.length);
      this.status(choices.length > 1 ? tr('Editor', '可选：%1', choices.join('  ')) : '');
    }
  }

  async function start() {
    const engine = await Engine.create(StereonEngine);
    const editor = new Editor(engine);
    fetch('examples/index.json').then((r) => r.json()).then((names) => editor.addExamples(names)).catch(() => {});
    if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
      navigator.serviceWorker.register('sw.js').catch(() => {});
    return editor;
  }

  let editor = null;
  const ready = start().then((e) => { editor = e; });
  window.stereon = {
    ready,
    documentFrame: () => editor.engine.documentFrame(),
    save: () => editor.engine.save(),
    // The document as it is, its stored view and origin included.
    load: (text) => (editor.openText(tr('Editor', '文档.stn'), text, true) ? 1 : 0),
    run: (script) => {
      if (!editor.engine.hasScripts()) throw new Error('this engine has no construction language');
      let answer = null;
      editor.changing(() => { answer = editor.engine.run(script, StereonI18n.english); });
      editor.after();
      return answer;
    },
    command: (id) => editor.command(id),
    view: () => editor.engine.view(),
    measures: () => $('measures').textContent,
    modified: () => editor.modified,
    message: () => $('message').textContent,
    lastPoint: () => editor.engine.lastPoint(),
  };
  ready.catch((error) => { $('message').textContent = tr('Editor', '无法启动：%1', error.message); });
})();
