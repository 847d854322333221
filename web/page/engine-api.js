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

    // The editor's calls: GameApi's operations one to one.
    withString(text, use) {
      const bytes = this.encoder.encode(text);
      const with0 = new Uint8Array(bytes.length + 1);
      with0.set(bytes);
      return this.withBytes(with0, (at) => use(at));
    }
    lastPoint() { return JSON.parse(this.text(this.m._stereon_last_point())); }
    resetLastPoint() { this.m._stereon_reset_last_point(); }
    cursorAt(x, y) { return JSON.parse(this.text(this.m._stereon_cursor_at(x, y))); }
    createPoint(x, y, z) { return this.m._stereon_create_point(x, y, z); }
    createPointAtLast() { return this.m._stereon_create_point_at_last(); }
    setSelType(type) { this.m._stereon_set_sel_type(type); }
    constructLine() { this.m._stereon_construct_line(); }
    constructFace() { this.m._stereon_construct_face(); }
    createPolyhedron() { this.m._stereon_create_polyhedron(); }
    constructPoint(kind) { this.m._stereon_construct_point(kind); }
    pointOnSegment(t) { this.m._stereon_point_on_segment(t); }
    constructFoot() { this.m._stereon_construct_foot(); }
    constructSection() { this.m._stereon_construct_section(); }
    constructStraightLine(kind) { this.m._stereon_construct_straight_line(kind); }
    constructPlane() { this.m._stereon_construct_plane(); }
    constructIncidence(kind) { this.m._stereon_construct_incidence(kind); }
    constructRoundThrough(kind) { this.m._stereon_construct_round_through(kind); }
    constructImage(kind, amount) { this.m._stereon_construct_image(kind, amount || 0); }
    constructOnFace(kind) { this.m._stereon_construct_on_face(kind || 0); }
    constructSolid(p) {
      return this.m._stereon_construct_solid(p.kind, p.sides, p.byEdge ? 1 : 0, p.size, p.height, p.topSize || 0,
        p.offsetX || 0, p.offsetY || 0, p.equator ? 1 : 0);
    }
    foldBy(degrees) { this.m._stereon_fold_by(degrees); }
    turnBack() { this.m._stereon_turn_back(); }
    selectAll() { this.m._stereon_select_all(); }
    deleteSelection() { this.m._stereon_delete(); }
    setColour(colour) { this.m._stereon_set_color(colour); }
    hide(mode) { this.m._stereon_hide(mode); }
    move(mode) { this.m._stereon_move(mode); }
    rotator(mode) { this.m._stereon_rotator(mode); }
    axesShown() { return this.m._stereon_axes_shown() === 1; }
    showAxes(on) { this.m._stereon_show_axes(on ? 1 : 0); }
    helpLine(on) { this.m._stereon_help_line(on ? 1 : 0); }
    setSnapStep(step) { this.m._stereon_set_snap_step(step); }
    setUnit(unitX, unitY) { this.m._stereon_set_unit(unitX, unitY); }
    setOriginExact(x, y) { this.m._stereon_set_origin_exact(x, y); }
    pointAtPixel(x, y) { return this.m._stereon_point_at_pixel(x, y); }
    isPointNameUsed(name) { return this.withString(name, (at) => this.m._stereon_is_point_name_used(at)) === 1; }
    renameCurrentPoint(name) { this.withString(name, (at) => this.m._stereon_rename_current_point(at)); }
    resetPoint(x, y, z, name) { this.withString(name, (at) => this.m._stereon_reset_point(x, y, z, at)); }
    currentPoint() { return JSON.parse(this.text(this.m._stereon_current_point())); }
    measureSelection() { return JSON.parse(this.text(this.m._stereon_measure_selection())); }
    toggleSeeThrough() { return this.m._stereon_toggle_see_through(); }
    // The selection as a document (what it is built on included), or null.
    copySelection() { return this.text(this.m._stereon_copy_selection()); }
    pasteFigure(text) { return this.withBytes(text, (at, size) => this.m._stereon_paste_figure(at, size)); }
    changeCount() { return this.m._stereon_change_count(); }
    newFigure() { this.m._stereon_new_figure(); }

    // The construction language, when the module has it. run: the answer
    // key of a script ({measures, …}) or {error: {line, column, code,
    // message}}; runStatement: one line, {measured, kind, value, exact,
    // subject} or {error}. Messages in Chinese unless `english`.
    hasScripts() { return typeof this.m._stereon_run === 'function'; }
    run(script, english = false) {
      return JSON.parse(this.withString(script, (at) => this.text(this.m._stereon_run(at, english ? 1 : 0))));
    }
    completions(prefix) {
      return this.withString(prefix, (at) => this.text(this.m._stereon_script_completions(at))).split('\n').filter(Boolean);
    }
    runStatement(statement, english = false) {
      return JSON.parse(this.withString(statement, (at) => this.text(this.m._stereon_run_statement(at, english ? 1 : 0))));
    }
  }

  Engine.MOUSE = { move: 0, leftDown: 1, leftUp: 2, rightDown: 3, rightUp: 4 };
  // GameApi's choices of axes for figureFrame.
  Engine.AXES_AS_SHOWN = -1;
  Engine.AXES_OFF = 0;

  const api = { Engine };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.StereonApi = api;
})(typeof self !== 'undefined' ? self : this);
