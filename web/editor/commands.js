// The editor's menus: the desktop program's commands with their names,
// shortcuts and menus. `may`: the command may change the figure, so it runs
// between two copies of the document (undo, the modified mark); `asks`: it
// asks in a dialog first and takes the copies itself once answered (its run
// returns a Promise). `checked` gives a check mark. Each `run` receives the
// editor.
(function (root) {
  'use strict';
  // i18n.js marks the texts in the page; node (the tests) has no marker.
  const QT_TRANSLATE_NOOP = root.QT_TRANSLATE_NOOP || ((context, text) => text);
  const GROUP = { start: 1, stopLast: 2, stopAll: 3, button: 4 };
  const POINT = { plusVectors: 3, centre: 5, lineFace: 6, lineLine: 7 };
  const STRAIGHT = { line: 0, ray: 1 };
  const INCIDENCE = { parallelLine: 1, perpendicular: 2, parallelPlane: 3, perpendicularPlane: 4, commonPerpendicular: 5,
    planesMeet: 6 };
  const ROUND = { circle: 1, sphere: 2, insphere: 3 };
  const IMAGE = { reflectPoint: 1, reflectLine: 2, reflectPlane: 3, translate: 4, rotate: 5, scale: 6 };
  const ON_FACE = { bySelection: 0 };
  const IMAGE_UNCHANGED = QT_TRANSLATE_NOOP('EditorCommands', '没有作出像：请先选中要变换的对象，最后选中决定变换的对象');

  // The menus' names are their keys; QT_TRANSLATE_NOOP (i18n.js) marks them
  // and the labels for translation, shown through StereonI18n.tr.
  const MENUS = [QT_TRANSLATE_NOOP('EditorMenus', '文件'), QT_TRANSLATE_NOOP('EditorMenus', '编辑'),
    QT_TRANSLATE_NOOP('EditorMenus', '显示'), QT_TRANSLATE_NOOP('EditorMenus', '构造'),
    QT_TRANSLATE_NOOP('EditorMenus', '功能'), QT_TRANSLATE_NOOP('EditorMenus', '示例'),
    QT_TRANSLATE_NOOP('EditorMenus', '帮助')];

  const COMMANDS = [
    { id: 'file-new', menu: '文件', label: QT_TRANSLATE_NOOP('EditorCommands', '新建'), key: 'Ctrl+N', run: (e) => e.newFigure() },
    { id: 'file-open', menu: '文件', label: QT_TRANSLATE_NOOP('EditorCommands', '打开...'), key: 'Ctrl+O', run: (e) => e.openFile() },
    { id: 'file-save', menu: '文件', label: QT_TRANSLATE_NOOP('EditorCommands', '保存'), key: 'Ctrl+S', run: (e) => e.saveFile() },
    { id: 'file-export-svg', menu: '文件', label: QT_TRANSLATE_NOOP('EditorCommands', '导出 SVG...'), separator: true, run: (e) => e.exportSvg() },
    { id: 'file-export-png', menu: '文件', label: QT_TRANSLATE_NOOP('EditorCommands', '导出 PNG...'), run: (e) => e.exportPng() },
    { id: 'file-export-page', menu: '文件', label: QT_TRANSLATE_NOOP('EditorCommands', '导出网页...'), run: (e) => e.exportPage() },

    { id: 'edit-undo', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '撤消'), key: 'Ctrl+Z', run: (e) => e.undo() },
    { id: 'edit-redo', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '重做'), key: 'Ctrl+Y', keys: ['Ctrl+Shift+Z'], run: (e) => e.redo() },
    { id: 'edit-cut', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '剪切'), key: 'Ctrl+X', separator: true, may: true, run: (e) => e.cut() },
    { id: 'edit-copy', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '复制'), key: 'Ctrl+C', run: (e) => e.copy() },
    { id: 'edit-paste', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '粘贴'), key: 'Ctrl+V', may: true, run: (e) => e.paste() },
    { id: 'edit-delete', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '删除'), key: 'Delete', may: true,
      run: (e) => e.engine.deleteSelection() },
    { id: 'edit-select-all', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '全选'), key: 'Ctrl+A', may: true, run: (e) => e.engine.selectAll() },
    { id: 'edit-clear', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '全清'), key: 'Escape', may: true, run: (e) => e.engine.clearSelected() },
    { id: 'edit-properties', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '属性...'), separator: true, may: true, asks: true, run: (e) => e.properties() },
    { id: 'edit-colour', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '颜色...'), may: true, asks: true, run: (e) => e.colour() },
    { id: 'edit-see-through', menu: '编辑', label: QT_TRANSLATE_NOOP('EditorCommands', '透明'), may: true, run: (e) => e.engine.toggleSeeThrough() },

    { id: 'view-measure', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '度量'), run: (e) => e.toggleMeasure(), checked: (e) => e.measureShown },
    { id: 'view-axes', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '坐标系'), separator: true, may: true,
      run: (e) => e.engine.showAxes(!e.engine.axesShown()), checked: (e) => e.engine.axesShown() },
    { id: 'view-hide', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '隐藏'), separator: true, may: true, run: (e) => e.engine.hide(GROUP.start) },
    { id: 'view-show', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '显示'), may: true, run: (e) => e.engine.hide(GROUP.stopLast) },
    { id: 'view-show-all', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '显示全部'), may: true, run: (e) => e.engine.hide(GROUP.stopAll) },
    { id: 'view-hide-button', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '隐藏按钮'), may: true, run: (e) => e.engine.hide(GROUP.button) },
    { id: 'view-move', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '运动'), separator: true, may: true, run: (e) => e.engine.move(GROUP.start) },
    { id: 'view-stop-move', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '停止运动'), may: true, run: (e) => e.engine.move(GROUP.stopLast) },
    { id: 'view-stop-moves', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '停止全部运动'), may: true, run: (e) => e.engine.move(GROUP.stopAll) },
    { id: 'view-move-button', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '运动按钮'), may: true, run: (e) => e.engine.move(GROUP.button) },
    { id: 'view-rotate', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '转动'), separator: true, may: true, run: (e) => e.engine.rotator(GROUP.start) },
    { id: 'view-stop-rotate', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '停止转动'), may: true, run: (e) => e.engine.rotator(GROUP.stopLast) },
    { id: 'view-stop-rotations', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '停止全部转动'), may: true,
      run: (e) => e.engine.rotator(GROUP.stopAll) },
    { id: 'view-rotate-button', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '转动按钮'), may: true, run: (e) => e.engine.rotator(GROUP.button) },
    { id: 'view-fold', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '转动到…'), separator: true, may: true, asks: true, run: (e) => e.foldTo() },
    { id: 'view-turn-back', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '转回'), may: true, run: (e) => e.engine.turnBack() },
    { id: 'view-reset', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '复位视图'), key: 'Home', separator: true, run: (e) => e.resetView() },
    { id: 'view-front', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '正视图'), run: (e) => e.standardView(0, 0, true) },
    { id: 'view-top', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '俯视图'), run: (e) => e.standardView(0, 900, false) },
    { id: 'view-side', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '侧视图'), run: (e) => e.standardView(2700, 0, true) },
    { id: 'view-oblique', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '斜二测画法'), run: (e) => e.oblique(), checked: (e) => e.engine.isOblique() },
    { id: 'view-angles', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '视角...'), run: (e) => e.askAngles() },
    { id: 'view-fit', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '适合窗口'), run: (e) => e.fit() },
    { id: 'view-textbook', menu: '显示', label: QT_TRANSLATE_NOOP('EditorCommands', '教材样式'), separator: true, run: (e) => e.toggleLook(),
      checked: (e) => e.look === 'textbook' },

    { id: 'construct-point', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '点'), key: 'P', may: true, run: (e) => e.pointAtCursor() },
    { id: 'construct-line', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '线段'), key: 'L', may: true, run: (e) => e.engine.constructLine() },
    { id: 'construct-face', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '面'), key: 'F', may: true, run: (e) => e.engine.constructFace() },
    { id: 'construct-solid-hull', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '多面体'), key: 'B', may: true,
      run: (e) => e.engine.createPolyhedron() },
    { id: 'construct-coordinates', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '坐标点...'), may: true, asks: true, run: (e) => e.coordinatePoint() },
    { id: 'construct-on-segment', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '线上点'), key: 'M', separator: true, may: true, asks: true,
      run: (e) => e.pointOnSegment() },
    { id: 'construct-plus-vectors', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '点＋Ｎ个向量'), may: true,
      run: (e) => e.engine.constructPoint(POINT.plusVectors) },
    { id: 'construct-line-face', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '线面交点'), separator: true, may: true,
      run: (e) => e.engine.constructPoint(POINT.lineFace) },
    { id: 'construct-line-line', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '线线交点'), may: true,
      run: (e) => e.engine.constructPoint(POINT.lineLine) },
    { id: 'construct-centre', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '重心'), separator: true, may: true,
      run: (e) => e.engine.constructPoint(POINT.centre) },
    { id: 'construct-solid', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '常用立体…'), separator: true, may: true, asks: true, run: (e) => e.solid() },
    { id: 'construct-foot', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '垂足'), separator: true, may: true,
      run: (e) => e.engine.constructFoot(), unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出垂足：请先选中一个点，再选中一条线段或一个面') },
    { id: 'construct-section', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '截面'), may: true, run: (e) => e.engine.constructSection(),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出截面：请先选中一个多面体（单击它的面两次），再选中三个点或另一个面') },
    { id: 'construct-straight-line', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '直线'), separator: true, may: true,
      run: (e) => e.engine.constructStraightLine(STRAIGHT.line),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出直线：请先选中两个点或一条线段') },
    { id: 'construct-ray', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '射线'), may: true, run: (e) => e.engine.constructStraightLine(STRAIGHT.ray),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出射线：请先选中两个点（从第一点出发）或一条线段') },
    { id: 'construct-plane', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '平面'), may: true, run: (e) => e.engine.constructPlane(),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出平面：请先选中不共线的三点、一条直线和直线外一点、两条直线或一个面') },
    { id: 'construct-parallel-line', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '平行线'), separator: true, may: true,
      run: (e) => e.engine.constructIncidence(INCIDENCE.parallelLine),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出平行线：请先选中一个点，再选中一条线段或直线') },
    { id: 'construct-perpendicular', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '垂线'), may: true,
      run: (e) => e.engine.constructIncidence(INCIDENCE.perpendicular),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出垂线：请先选中一个点，再选中一个面、平面、线段或直线') },
    { id: 'construct-parallel-plane', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '平行平面'), may: true,
      run: (e) => e.engine.constructIncidence(INCIDENCE.parallelPlane),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出平行平面：请先选中一个点，再选中一个面或平面') },
    { id: 'construct-perpendicular-plane', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '垂直平面'), may: true,
      run: (e) => e.engine.constructIncidence(INCIDENCE.perpendicularPlane),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出垂直平面：请先选中一个点，再选中一条线段或直线') },
    { id: 'construct-common-perpendicular', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '公垂线'), may: true,
      run: (e) => e.engine.constructIncidence(INCIDENCE.commonPerpendicular),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出公垂线：请先选中两条线段或直线') },
    { id: 'construct-planes-meet', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '平面的交'), may: true,
      run: (e) => e.engine.constructIncidence(INCIDENCE.planesMeet),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出交线：请先选中两个（交点：三个）面或平面') },
    { id: 'construct-circle-through', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '过三点的圆'), separator: true, may: true,
      run: (e) => e.engine.constructRoundThrough(ROUND.circle),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出圆：请先选中三个点') },
    { id: 'construct-circumsphere', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '外接球'), may: true,
      run: (e) => e.engine.constructRoundThrough(ROUND.sphere),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出球：请先选中四个点或一个四面体') },
    { id: 'construct-insphere', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '内切球'), may: true,
      run: (e) => e.engine.constructRoundThrough(ROUND.insphere),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出内切球：请先选中一个四面体或四个点') },
    { id: 'construct-reflect-point', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '点对称'), separator: true, may: true,
      run: (e) => e.engine.constructImage(IMAGE.reflectPoint), unchanged: IMAGE_UNCHANGED },
    { id: 'construct-reflect-line', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '线对称'), may: true,
      run: (e) => e.engine.constructImage(IMAGE.reflectLine), unchanged: IMAGE_UNCHANGED },
    { id: 'construct-reflect-plane', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '面对称'), may: true,
      run: (e) => e.engine.constructImage(IMAGE.reflectPlane), unchanged: IMAGE_UNCHANGED },
    { id: 'construct-translate', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '平移'), may: true,
      run: (e) => e.engine.constructImage(IMAGE.translate), unchanged: IMAGE_UNCHANGED },
    { id: 'construct-rotate', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '旋转…'), may: true, asks: true,
      run: (e) => e.image(IMAGE.rotate) },
    { id: 'construct-dilate', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '位似…'), may: true, asks: true,
      run: (e) => e.image(IMAGE.scale) },
    { id: 'construct-on-face', menu: '构造', label: QT_TRANSLATE_NOOP('EditorCommands', '棱锥、拉伸'), separator: true, may: true,
      run: (e) => e.engine.constructOnFace(ON_FACE.bySelection),
      unchanged: QT_TRANSLATE_NOOP('EditorCommands', '没有作出立体：请先选中一个面，再选中一个点（棱锥）或一条线段（拉伸）') },

    { id: 'function-draw-point', menu: '功能', label: QT_TRANSLATE_NOOP('EditorCommands', '画点'), run: (e) => e.toggleDrawPoint(),
      checked: (e) => e.drawPoint },
    { id: 'function-snap', menu: '功能', label: QT_TRANSLATE_NOOP('EditorCommands', '对齐网格'), run: (e) => e.toggleSnap(), checked: (e) => e.snapOn },
    { id: 'function-grid-step', menu: '功能', label: QT_TRANSLATE_NOOP('EditorCommands', '网格步长...'), run: (e) => e.askGridStep() },

    { id: 'help-about', menu: '帮助', label: QT_TRANSLATE_NOOP('EditorCommands', '关于 Stereon...'), run: (e) => e.about() },
  ];

  const api = { COMMANDS, MENUS, GROUP, IMAGE };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.StereonCommands = api;
})(typeof self !== 'undefined' ? self : this);
