<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于 Stereon</source>
        <translation>About Stereon</translation>
    </message>
    <message>
        <source>Stereon Version %1</source>
        <translation>Stereon Version %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCommandBar</name>
    <message>
        <source>第 %1 列：%2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>可选：%1</source>
        <translation>choices: %1</translation>
    </message>
    <message>
        <source>输入作图语句后按 Enter，例如：正方体 ABCD-A1B1C1D1 棱长 2（Tab 补全，↑↓ 翻看）</source>
        <translation>Type a statement and press Enter, e.g. cube ABCD-A1B1C1D1 edge 2 (Tab completes, ↑↓ go through the history)</translation>
    </message>
    <message>
        <source>命令栏</source>
        <translation>Command Bar</translation>
    </message>
</context>
<context>
    <name>CEditCommands</name>
    <message>
        <source>线上点</source>
        <translation>Point on Segment</translation>
    </message>
    <message>
        <source>比例 t（0 为起点，1 为终点，0.5 为中点）:</source>
        <translation>Ratio t (0 the start, 1 the end, 0.5 the midpoint):</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>网格步长</source>
        <translation>Grid Step</translation>
    </message>
    <message>
        <source>步长（模型单位）:</source>
        <translation>Step (model units):</translation>
    </message>
    <message>
        <source>名称不能为空。</source>
        <translation>The name cannot be empty.</translation>
    </message>
    <message>
        <source>名称“%1”已被图中另一个点使用，请换一个名称。</source>
        <translation>The name “%1” is used by another point of the figure; choose another name.</translation>
    </message>
    <message>
        <source>请先选中一个点（单击它），再打开属性。</source>
        <translation>Select a point first (click it), then open Properties.</translation>
    </message>
    <message>
        <source>点的属性</source>
        <translation>Point Properties</translation>
    </message>
    <message>
        <source>没有当前点。</source>
        <translation>There is no current point.</translation>
    </message>
    <message>
        <source>坐标点</source>
        <translation>Point at Coordinates</translation>
    </message>
    <message>
        <source>无法恢复图形：快照无法读取。图形保持不变。</source>
        <translation>Cannot restore the figure: the snapshot cannot be read. The figure is unchanged.</translation>
    </message>
    <message>
        <source>等长标记</source>
        <translation>Equal Lengths</translation>
    </message>
    <message>
        <source>短线的条数（1～3）:</source>
        <translation>Number of strokes (1 to 3):</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>文字（如 图1、α）:</source>
        <translation>Text (such as Fig. 1 or α):</translation>
    </message>
    <message>
        <source>没有作出等长标记：请先选中线段</source>
        <translation>No equal-length mark made: select segments first</translation>
    </message>
    <message>
        <source>没有写上文字：请先选中一个点、一条线段或一个面（文字至多 64 个字）</source>
        <translation>No text written: select a point, a segment or a face first (a text has at most 64 characters)</translation>
    </message>
    <message>
        <source>无法撤消：图形已不是这一步留下的样子。</source>
        <translation>Cannot undo: the figure is no longer as this step left it.</translation>
    </message>
    <message>
        <source>无法重做：图形已不是撤消时的样子。</source>
        <translation>Cannot redo: the figure is no longer as it was after the undo.</translation>
    </message>
</context>
<context>
    <name>CExportDlg</name>
    <message>
        <source>图形</source>
        <translation>figure</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>浏览(&amp;B)...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source> 倍</source>
        <translation> ×</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>白色</source>
        <translation>White</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>与屏幕相同</source>
        <translation>As on screen</translation>
    </message>
    <message>
        <source>画出</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>不画</source>
        <translation>Not drawn</translation>
    </message>
    <message>
        <source>小圆点</source>
        <translation>Small dots</translation>
    </message>
    <message>
        <source>文件(&amp;F)：</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>格式(&amp;T)：</source>
        <translation>Forma&amp;t:</translation>
    </message>
    <message>
        <source>放大(&amp;S)：</source>
        <translation>&amp;Scale:</translation>
    </message>
    <message>
        <source>线宽(&amp;W)：</source>
        <translation>Line &amp;width:</translation>
    </message>
    <message>
        <source>背景(&amp;G)：</source>
        <translation>Back&amp;ground:</translation>
    </message>
    <message>
        <source>坐标系(&amp;A)：</source>
        <translation>&amp;Axes:</translation>
    </message>
    <message>
        <source>点标记(&amp;M)：</source>
        <translation>Point &amp;markers:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入要导出的文件名。</source>
        <translation>Type the name of the file to export to.</translation>
    </message>
    <message>
        <source>“%1”已存在。要替换它吗？</source>
        <translation>“%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>在图形下方排出答案（每条“度量”语句的名称与精确值）</source>
        <translation>Set the answer key under the figure (the name and exact value of each measure statement)</translation>
    </message>
    <message>
        <source>答案(&amp;K)：</source>
        <translation>Answer &amp;key:</translation>
    </message>
</context>
<context>
    <name>CExpressionSpinBox</name>
    <message>
        <source>“%1”：%2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>“%1”不在 %2 到 %3 之间。</source>
        <translation>“%1” is not between %2 and %3.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>转动到</source>
        <translation>Turn to</translation>
    </message>
    <message>
        <source>转动的角度（度）：</source>
        <translation>Angle of the turn (degrees):</translation>
    </message>
    <message>
        <source>已取消选择；再单击同一处选下一个</source>
        <translation>Deselected; click the same place again for the next one</translation>
    </message>
    <message>
        <source>此处没有选中的对象；再单击一次从头选起</source>
        <translation>Nothing selected here; click again to start from the first</translation>
    </message>
    <message>
        <source>已选中%1 %2</source>
        <translation>Selected %1 %2</translation>
    </message>
    <message>
        <source>（此处共 %1 个对象中的第 %2 个；再单击同一处选下一个）</source>
        <translation> (%2 of the %1 objects here; click the same place again for the next one)</translation>
    </message>
    <message>
        <source>（此处共 %1 个对象中的最后一个；再单击同一处取消选择）</source>
        <translation> (the last of the %1 objects here; click the same place again to deselect)</translation>
    </message>
    <message>
        <source>当前图形保持不变。</source>
        <translation>The current figure is unchanged.</translation>
    </message>
    <message>
        <source>无法打开文档“%1”。
文件不存在、无法读取，或不是 Stereon 文档。</source>
        <translation>Cannot open the document “%1”.
The file does not exist, cannot be read, or is not a Stereon document. </translation>
    </message>
    <message>
        <source>已打开 %1</source>
        <translation>Opened %1</translation>
    </message>
    <message>
        <source>无法保存文档“%1”。
请检查文件夹是否存在以及是否有写入权限。文档尚未保存，修改仍然保留。</source>
        <translation>Cannot save the document “%1”.
Check that the folder exists and that you may write there. The document is not saved; the changes are kept.</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>无法导出图形。
%1</source>
        <translation>Cannot export the figure.
%1</translation>
    </message>
    <message>
        <source>已导出 %1</source>
        <translation>Exported %1</translation>
    </message>
    <message>
        <source>所选对象和图形的图片已复制到剪贴板</source>
        <translation>The selected objects and the figure&apos;s picture are copied to the clipboard</translation>
    </message>
    <message>
        <source>图形已复制到剪贴板</source>
        <translation>The figure is copied to the clipboard</translation>
    </message>
    <message>
        <source>没有剪切：请先选中点、线段、面或立体（依赖坐标轴的对象不能剪切）</source>
        <translation>Nothing cut: select points, segments, faces or solids first (objects built on the axes cannot be cut)</translation>
    </message>
    <message>
        <source>所选对象已剪切到剪贴板</source>
        <translation>The selected objects are cut to the clipboard</translation>
    </message>
    <message>
        <source>剪贴板中没有可以粘贴的对象</source>
        <translation>The clipboard holds nothing that can be pasted</translation>
    </message>
    <message>
        <source>剪贴板中的对象无法读取，图形保持不变。</source>
        <translation>The objects on the clipboard cannot be read; the figure is unchanged.</translation>
    </message>
    <message>
        <source>已粘贴；粘贴的对象处于选中状态</source>
        <translation>Pasted; the pasted objects are selected</translation>
    </message>
    <message>
        <source>Stereon 文档 (*.stn)</source>
        <translation>Stereon documents (*.stn)</translation>
    </message>
    <message>
        <source>点</source>
        <translation>point</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>segment</translation>
    </message>
    <message>
        <source>面</source>
        <translation>face</translation>
    </message>
    <message>
        <source>多面体</source>
        <translation>polyhedron</translation>
    </message>
    <message>
        <source>光标无法定位</source>
        <translation>cursor cannot be placed</translation>
    </message>
    <message>
        <source>移动名字</source>
        <translation>Move Name</translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>图形</source>
        <translation>figure</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>界面的语言（下次启动时生效）：</source>
        <translation>The interface&apos;s language (from the next start):</translation>
    </message>
    <message>
        <source>下次启动时界面使用英文</source>
        <translation>The interface will be in English from the next start</translation>
    </message>
    <message>
        <source>下次启动时界面使用中文</source>
        <translation>The interface will be in Chinese from the next start</translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>取到它的参数值 ≈ %1</source>
        <translation>where the parameter ≈ %1</translation>
    </message>
    <message>
        <source>取到它的参数值 = %1</source>
        <translation>where the parameter = %1</translation>
    </message>
    <message>
        <source>展开图</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>新参数（名称 = 滑块(最小值, 最大值[, 步长, 初值])）：</source>
        <translation>New parameter (name = slider(min, max[, step, value])):</translation>
    </message>
    <message>
        <source> = 滑块(0, 1)</source>
        <translation> = slider(0, 1)</translation>
    </message>
    <message>
        <source>先选中或作出一个动点</source>
        <translation>Select or make a moving point first</translation>
    </message>
    <message>
        <source>轨迹 %1</source>
        <translation>trace %1</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>mark</translation>
    </message>
</context>
<context>
    <name>CMeasurePanel</name>
    <message>
        <source>选择点、线段、面或立体以度量。</source>
        <translation>Select points, segments, faces or solids to measure them.</translation>
    </message>
    <message>
        <source>度量</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>点到直线的距离</source>
        <translation>Distance from point to line</translation>
    </message>
    <message>
        <source>点到平面的距离</source>
        <translation>Distance from point to plane</translation>
    </message>
    <message>
        <source>异面直线的距离</source>
        <translation>Distance of skew lines</translation>
    </message>
    <message>
        <source>直线所成角</source>
        <translation>Angle of lines</translation>
    </message>
    <message>
        <source>线面角</source>
        <translation>Angle of line and plane</translation>
    </message>
    <message>
        <source>二面角</source>
        <translation>Dihedral angle</translation>
    </message>
    <message>
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>表面积</source>
        <translation>Surface area</translation>
    </message>
    <message>
        <source>体积</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>平行直线的距离</source>
        <translation>Distance of parallel lines</translation>
    </message>
    <message>
        <source>表面上的最短路径</source>
        <translation>Shortest path on the surface</translation>
    </message>
    <message>
        <source>侧面展开图的圆心角</source>
        <translation>Sector angle of the unrolled side</translation>
    </message>
    <message>
        <source>线段长</source>
        <translation>Segment length</translation>
    </message>
    <message>
        <source>命令栏：</source>
        <translation>Command bar: </translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>直线与平面的距离</source>
        <translation>Distance of a line parallel to a plane</translation>
    </message>
    <message>
        <source>平行平面的距离</source>
        <translation>Distance of parallel planes</translation>
    </message>
    <message>
        <source>（%1 = %2）</source>
        <translation> (%1 = %2)</translation>
    </message>
</context>
<context>
    <name>CNetBar</name>
    <message>
        <source>展开图</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>把展开图展开（已展平时折回立体）</source>
        <translation>Unfold the net (fold it back into the solid once it lies flat)</translation>
    </message>
    <message>
        <source>展开的程度：0% 是立体，100% 是平面展开图</source>
        <translation>How far the net is unfolded: 0% is the solid, 100% the flat net</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CParameterBar</name>
    <message>
        <source>输入参数的值（可以写 1/3、√2/2 这样的精确数），按 Enter</source>
        <translation>Type the parameter&apos;s value (exact numbers such as 1/3 or √2/2 work) and press Enter</translation>
    </message>
    <message>
        <source>播放或暂停</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>每秒 %1</source>
        <translation>%1 per second</translation>
    </message>
    <message>
        <source>每秒走过范围的几分之几</source>
        <translation>The share of the range covered each second</translation>
    </message>
    <message>
        <source>单次</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>往返</source>
        <translation>Back and forth</translation>
    </message>
    <message>
        <source>参数 %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>参数 %1 的范围是 %2 到 %3</source>
        <translation>Parameter %1 runs from %2 to %3</translation>
    </message>
    <message>
        <source>参数 %1 的动画</source>
        <translation>Animation of parameter %1</translation>
    </message>
    <message>
        <source>删除这个参数和随它变化的对象</source>
        <translation>Delete this parameter and what follows it</translation>
    </message>
    <message>
        <source>删除参数</source>
        <translation>Delete parameter</translation>
    </message>
    <message>
        <source>删除参数 %1</source>
        <translation>Delete parameter %1</translation>
    </message>
</context>
<context>
    <name>CPlotPane</name>
    <message>
        <source>函数图像</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>导出图像…</source>
        <translation>Export Plot…</translation>
    </message>
    <message>
        <source>（数值解）</source>
        <translation> (numeric)</translation>
    </message>
    <message>
        <source>，此时 %1</source>
        <translation>, at %1</translation>
    </message>
    <message>
        <source>这个函数在图中已无定义</source>
        <translation>This function is no longer defined in the figure</translation>
    </message>
    <message>
        <source>（用 图像(f, t) 画出函数）</source>
        <translation>(plot(f, t) draws a function here)</translation>
    </message>
    <message>
        <source>当前 %1 = %2，值 %3</source>
        <translation>Now %1 = %2, value %3</translation>
    </message>
    <message>
        <source>无定义</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>最小值 </source>
        <translation>Least </translation>
    </message>
    <message>
        <source>最大值 </source>
        <translation>Greatest </translation>
    </message>
    <message>
        <source>导出函数图像</source>
        <translation>Export Plot</translation>
    </message>
    <message>
        <source>SVG 图 (*.svg);;PNG 图片 (*.png)</source>
        <translation>SVG drawing (*.svg);;PNG picture (*.png)</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>从图中删除这个函数图像</source>
        <translation>Delete this plot from the figure</translation>
    </message>
    <message>
        <source>删除函数图像 %1</source>
        <translation>Delete plot %1</translation>
    </message>
</context>
<context>
    <name>CPointDialog</name>
    <message>
        <source>名称(&amp;N):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CPointNameField</name>
    <message>
        <source>新点的名称（回车确认，Esc 保留）：</source>
        <translation>Name of the new point (Enter to confirm, Esc to keep): </translation>
    </message>
</context>
<context>
    <name>CSolidDlg</name>
    <message>
        <source>正棱柱</source>
        <translation>Regular prism</translation>
    </message>
    <message>
        <source>正棱锥</source>
        <translation>Regular pyramid</translation>
    </message>
    <message>
        <source>正棱锥（给定侧棱）</source>
        <translation>Regular pyramid (by its lateral edge)</translation>
    </message>
    <message>
        <source>正棱台</source>
        <translation>Regular frustum</translation>
    </message>
    <message>
        <source>长方体</source>
        <translation>Cuboid</translation>
    </message>
    <message>
        <source>墙角四面体（三条棱两两垂直）</source>
        <translation>Corner tetrahedron (three edges mutually perpendicular)</translation>
    </message>
    <message>
        <source>圆柱</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>圆锥</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>圆台</source>
        <translation>Cone frustum</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>高：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>上底（半径或棱长）：</source>
        <translation>Top (radius or edge):</translation>
    </message>
    <message>
        <source>长 AB：</source>
        <translation>Length AB:</translation>
    </message>
    <message>
        <source>高 AA₁：</source>
        <translation>Height AA₁:</translation>
    </message>
    <message>
        <source>宽 AD：</source>
        <translation>Width AD:</translation>
    </message>
    <message>
        <source>PA：</source>
        <translation>PA:</translation>
    </message>
    <message>
        <source>PC：</source>
        <translation>PC:</translation>
    </message>
    <message>
        <source>PB：</source>
        <translation>PB:</translation>
    </message>
    <message>
        <source>半径：</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>底面棱长：</source>
        <translation>Base edge:</translation>
    </message>
    <message>
        <source>底面半径：</source>
        <translation>Base radius:</translation>
    </message>
    <message>
        <source>侧棱长：</source>
        <translation>Lateral edge:</translation>
    </message>
    <message>
        <source>常用立体</source>
        <translation>Standard Solid</translation>
    </message>
    <message>
        <source>按底面棱长</source>
        <translation>By the base&apos;s edge</translation>
    </message>
    <message>
        <source>画出赤道</source>
        <translation>Draw the equator</translation>
    </message>
    <message>
        <source>立体：</source>
        <translation>Solid:</translation>
    </message>
    <message>
        <source>底面边数：</source>
        <translation>Sides of the base:</translation>
    </message>
    <message>
        <source>顶面偏移 x：</source>
        <translation>Top offset x:</translation>
    </message>
    <message>
        <source>顶面偏移 y：</source>
        <translation>Top offset y:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>底面半径（或棱长）必须大于 0</source>
        <translation>The base radius (or edge) must be greater than 0</translation>
    </message>
    <message>
        <source>高必须大于 0</source>
        <translation>The height must be greater than 0</translation>
    </message>
    <message>
        <source>三条棱长都必须大于 0</source>
        <translation>All three edges must be greater than 0</translation>
    </message>
    <message>
        <source>上底必须大于 0 并且小于下底</source>
        <translation>The top must be greater than 0 and smaller than the base</translation>
    </message>
    <message>
        <source>侧棱必须长于底面外接圆的半径</source>
        <translation>The lateral edge must be longer than the base&apos;s circumradius</translation>
    </message>
    <message>
        <source>正四面体</source>
        <translation>Regular tetrahedron</translation>
    </message>
    <message>
        <source>正八面体</source>
        <translation>Regular octahedron</translation>
    </message>
    <message>
        <source>正十二面体</source>
        <translation>Regular dodecahedron</translation>
    </message>
    <message>
        <source>正二十面体</source>
        <translation>Regular icosahedron</translation>
    </message>
    <message>
        <source>棱长：</source>
        <translation>Edge:</translation>
    </message>
</context>
<context>
    <name>CStereonDoc</name>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>CViewAnglesDlg</name>
    <message>
        <source>视角</source>
        <translation>View Angles</translation>
    </message>
    <message>
        <source>水平角：</source>
        <translation>Azimuth:</translation>
    </message>
    <message>
        <source>仰角：</source>
        <translation>Elevation:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>把 IN.stn 的图形按教材样式导出到 OUT；格式由 OUT 的扩展名决定：%1</source>
        <translation>writes the figure of IN.stn to OUT in textbook style; the format follows OUT&apos;s extension: %1</translation>
    </message>
    <message>
        <source>以 JSON 打印 IN.stn 的度量：具名点的坐标，线段的长度、面的面积、多面体的表面积与体积，能写成精确值的附上精确值</source>
        <translation>prints the measures of IN.stn as JSON: named points with their coordinates, the lengths of segments, areas of faces, surface areas and volumes of solids, with exact forms where there are</translation>
    </message>
    <message>
        <source>在新图形中运行作图语言脚本 SCRIPT，写出 OUT：.stn 文档、.json 答案（每条“度量”语句的值与精确值，以及 --measure 的内容）或导出的图形（%1）；出错时在标准错误输出“SCRIPT:行:列: 原因”，退出码为 3，不写 OUT</source>
        <translation>runs the construction script SCRIPT in a new figure and writes OUT: a .stn document, a .json answer key (every measure statement&apos;s value and exact form, and what --measure gives) or the export (%1); on an error prints &quot;SCRIPT:LINE:COL: reason&quot; on standard error, exits with 3 and writes no OUT</translation>
    </message>
    <message>
        <source>导出时放大 K 倍（0.1 到 16，默认 1，即屏幕上的大小）</source>
        <translation>enlarges the export K times (0.1 to 16; 1, the default, is the size on screen)</translation>
    </message>
    <message>
        <source>导出图形的长边为 N 像素（代替 --scale）</source>
        <translation>makes the export&apos;s longer side N pixels (instead of --scale)</translation>
    </message>
    <message>
        <source>导出时画出或略去坐标系（默认与文档相同）</source>
        <translation>draws or leaves out the coordinate axes (by default as in the document)</translation>
    </message>
    <message>
        <source>导出时使用视角 A、B（度）</source>
        <translation>exports in the view of the angles A and B (degrees)</translation>
    </message>
    <message>
        <source>导出时使用斜二测画法（在 --view 之后生效）</source>
        <translation>exports in the textbook oblique projection (applied after --view)</translation>
    </message>
    <message>
        <source>把 IN.stn 的图形画成长边 SIZE 像素的 PNG 缩略图（供文件管理器使用；失败时不输出任何内容）</source>
        <translation>writes a PNG thumbnail of IN.stn, SIZE pixels on its longer side (for file managers; silent on failure)</translation>
    </message>
    <message>
        <source>显示版本号</source>
        <translation>prints the program&apos;s version</translation>
    </message>
    <message>
        <source>列出这些选项</source>
        <translation>lists these options</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>用法：%1 [文档.stn]
      %1%2      %1%3      %1%4
不带选项时打开窗口（并打开给出的文档）。下列选项不需要显示器，也从不修改读入的文档：
</source>
        <translation>Usage: %1 [document.stn]
       %1%2       %1%3       %1%4
Without options the window opens (with the document given). These options need no
display and never change the document they read:
</translation>
    </message>
    <message>
        <source>
成功时除 --measure 的 JSON 外不输出任何内容，退出码为 0；失败时在标准错误输出一行原因，退出码非零（2 选项有误，3 文档无法读取或脚本有错，4 无法写入输出）。
</source>
        <translation>
On success nothing but the JSON of --measure is printed and the exit status is 0; on failure one line on standard error says why
and the status is non-zero (2 bad option, 3 unreadable document or a script with an error, 4 output not written).
</translation>
    </message>
    <message>
        <source>--run 写出 .pdf、.svg 或 .png 时在图形下方排出答案：每条“度量”语句的名称与精确值</source>
        <translation>with --run writing a .pdf, .svg or .png: set the answer key under the figure, the name and exact value of each measure statement</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>这个视图中水平面看成一条线，左键不能在上面定位光标；放点前请先转动视图</source>
        <translation>In this view the horizontal plane is seen edge-on, so a left click cannot place the cursor on it; turn the view before placing points</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>创建新文档
新建</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>打开现有文档
打开</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>保存活动文档
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>用新名称保存活动文档
另存为</source>
        <translation>Save the active document under a new name
Save As</translation>
    </message>
    <message>
        <source>导出(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>把图形导出为 PNG、SVG、PDF 或 TikZ 文件
导出</source>
        <translation>Export the figure as a PNG, SVG, PDF or TikZ file
Export</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>打印活动文档
打印</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>显示整页
打印预览</source>
        <translation>Show whole pages
Print Preview</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>Print Set&amp;up...</translation>
    </message>
    <message>
        <source>更改打印机选项和打印选项
打印设置</source>
        <translation>Change the printer and printing options
Print Setup</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation>Quit the application; offers to save the document
Exit</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>撤消上一操作
撤消</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>撤消%1(&amp;U)</source>
        <translation>&amp;Undo%1</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>恢复上次撤消的操作
重做</source>
        <translation>Redo the last undone action
Redo</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>&amp;Redo%1</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>剪切所选内容，并将其放到剪贴板上
剪切</source>
        <translation>Cut the selection and put it on the clipboard
Cut</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>把所选对象（连同它们依赖的对象）和图形的图片（PNG 和 SVG）复制到剪贴板
复制</source>
        <translation>Copy the selected objects (with the objects they are built on) and the figure&apos;s picture (PNG and SVG) to the clipboard
Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>把剪贴板中的对象加入图形
粘贴</source>
        <translation>Add the objects on the clipboard to the figure
Paste</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>全清(&amp;L)</source>
        <translation>C&amp;lear Selection</translation>
    </message>
    <message>
        <source>属性(&amp;I)...</source>
        <translation>Propert&amp;ies...</translation>
    </message>
    <message>
        <source>当前点的名称和坐标
属性</source>
        <translation>The name and coordinates of the current point
Properties</translation>
    </message>
    <message>
        <source>颜色(&amp;O)...</source>
        <translation>C&amp;olour...</translation>
    </message>
    <message>
        <source>给所选内容着色
颜色</source>
        <translation>Colour the selection
Colour</translation>
    </message>
    <message>
        <source>透明(&amp;M)</source>
        <translation>&amp;See Through</translation>
    </message>
    <message>
        <source>所选立体不遮挡任何线，也不被其他图形遮挡；再选一次恢复
透明</source>
        <translation>The selected solids hide no line and are hidden by nothing; choose again to undo
See Through</translation>
    </message>
    <message>
        <source>没有改变：请先选中立体（单击它的面两次，或单击旋转体的轮廓）</source>
        <translation>Nothing changed: select a solid first (click one of its faces twice, or click a round solid&apos;s outline)</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
切换工具栏</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
切换状态栏</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>度量(&amp;M)</source>
        <translation>&amp;Measures</translation>
    </message>
    <message>
        <source>显示或隐藏度量面板
度量</source>
        <translation>Show or hide the measures panel
Measures</translation>
    </message>
    <message>
        <source>坐标系(&amp;X)</source>
        <translation>A&amp;xes</translation>
    </message>
    <message>
        <source>隐藏(&amp;H)</source>
        <translation>&amp;Hide</translation>
    </message>
    <message>
        <source>显示(&amp;W)</source>
        <translation>Sho&amp;w</translation>
    </message>
    <message>
        <source>显示全部(&amp;L)</source>
        <translation>Show &amp;All</translation>
    </message>
    <message>
        <source>隐藏按钮(&amp;J)</source>
        <translation>Hide &amp;Button</translation>
    </message>
    <message>
        <source>运动(&amp;D)</source>
        <translation>M&amp;ove</translation>
    </message>
    <message>
        <source>停止运动(&amp;P)</source>
        <translation>Stop Movin&amp;g</translation>
    </message>
    <message>
        <source>停止全部运动(&amp;K)</source>
        <translation>Stop All Mo&amp;ves</translation>
    </message>
    <message>
        <source>运动按钮(&amp;N)</source>
        <translation>Move Butto&amp;n</translation>
    </message>
    <message>
        <source>转动(&amp;R)</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>停止转动(&amp;O)</source>
        <translation>Stop Rotat&amp;ing</translation>
    </message>
    <message>
        <source>停止全部转动(&amp;Q)</source>
        <translation>Stop A&amp;ll Rotations</translation>
    </message>
    <message>
        <source>转动按钮(&amp;U)</source>
        <translation>Rotate B&amp;utton</translation>
    </message>
    <message>
        <source>转动到(&amp;G)…</source>
        <translation>Turn b&amp;y Angle…</translation>
    </message>
    <message>
        <source>绕第一条选中的线段把其余选中的对象转动给定的角度后停下
转动到</source>
        <translation>Turn the other selected objects about the first selected segment by a given angle, then stop
Turn by Angle</translation>
    </message>
    <message>
        <source>转回(&amp;B)</source>
        <translation>Turn Bac&amp;k</translation>
    </message>
    <message>
        <source>把每个“转动到”转回原处
转回</source>
        <translation>Turn every “Turn by Angle” back to where it started
Turn Back</translation>
    </message>
    <message>
        <source>复位视图(&amp;E)</source>
        <translation>R&amp;eset View</translation>
    </message>
    <message>
        <source>默认的视角和比例
复位视图</source>
        <translation>The default view angles and scale
Reset View</translation>
    </message>
    <message>
        <source>自动视角(&amp;I)</source>
        <translation>Automati&amp;c View</translation>
    </message>
    <message>
        <source>在课本常用的视角附近转到没有点落在别的线上的视角
自动视角</source>
        <translation>Turn to a view near the textbooks&apos; usual one where no point lies on another line
Automatic View</translation>
    </message>
    <message>
        <source>正视图(&amp;F)</source>
        <translation>&amp;Front View</translation>
    </message>
    <message>
        <source>从正前方看
正视图</source>
        <translation>Look from the front
Front View</translation>
    </message>
    <message>
        <source>俯视图(&amp;V)</source>
        <translation>To&amp;p View</translation>
    </message>
    <message>
        <source>从正上方看
俯视图</source>
        <translation>Look from above
Top View</translation>
    </message>
    <message>
        <source>侧视图(&amp;C)</source>
        <translation>Si&amp;de View</translation>
    </message>
    <message>
        <source>从左侧看
侧视图</source>
        <translation>Look from the left
Side View</translation>
    </message>
    <message>
        <source>斜二测画法(&amp;Y)</source>
        <translation>Obli&amp;que Projection</translation>
    </message>
    <message>
        <source>课本中的斜二测画法
斜二测画法</source>
        <translation>The textbooks&apos; oblique projection
Oblique Projection</translation>
    </message>
    <message>
        <source>视角(&amp;A)...</source>
        <translation>Ad&amp;just Angles...</translation>
    </message>
    <message>
        <source>输入两个视角（度）
视角</source>
        <translation>Type the two view angles (degrees)
View Angles</translation>
    </message>
    <message>
        <source>适合窗口(&amp;Z)</source>
        <translation>&amp;Zoom to Fit</translation>
    </message>
    <message>
        <source>缩放并移动图形，使其充满窗口
适合窗口</source>
        <translation>Scale and move the figure so that it fills the window
Zoom to Fit</translation>
    </message>
    <message>
        <source>点(&amp;P)</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <source>线段(&amp;L)</source>
        <translation>&amp;Segment</translation>
    </message>
    <message>
        <source>面(&amp;F)</source>
        <translation>&amp;Face</translation>
    </message>
    <message>
        <source>多面体(&amp;B)</source>
        <translation>Pol&amp;yhedron</translation>
    </message>
    <message>
        <source>直线(&amp;R)</source>
        <translation>&amp;Line</translation>
    </message>
    <message>
        <source>过选中的两点（或沿选中的线段）的直线，画得比图形稍长
直线</source>
        <translation>The line through the two selected points (or along the selected segment), drawn a little longer than the figure
Line</translation>
    </message>
    <message>
        <source>射线(&amp;Y)</source>
        <translation>&amp;Ray</translation>
    </message>
    <message>
        <source>从选中的第一点（或线段的起点）出发、过第二点的射线
射线</source>
        <translation>The ray from the first selected point (or the segment&apos;s start) through the second
Ray</translation>
    </message>
    <message>
        <source>平面(&amp;A)</source>
        <translation>Pl&amp;ane</translation>
    </message>
    <message>
        <source>过选中的三点、一条直线和一点、两条直线或一个面的平面，画成平行四边形并标上 α、β…
平面</source>
        <translation>The plane through the three selected points, a line and a point, two lines or a face, drawn as a parallelogram and labelled α, β…
Plane</translation>
    </message>
    <message>
        <source>坐标点(&amp;C)...</source>
        <translation>Point at &amp;Coordinates...</translation>
    </message>
    <message>
        <source>在输入的坐标处作点
坐标点</source>
        <translation>Make a point at typed coordinates
Point at Coordinates</translation>
    </message>
    <message>
        <source>线上点(&amp;M)</source>
        <translation>Point on Se&amp;gment</translation>
    </message>
    <message>
        <source>常用立体(&amp;S)…</source>
        <translation>Stan&amp;dard Solid…</translation>
    </message>
    <message>
        <source>在三维光标处放一个正棱柱、正棱锥、正棱台、圆柱、圆锥、圆台或球
常用立体</source>
        <translation>Put a regular prism, pyramid or frustum, a cylinder, cone, cone frustum or sphere at the 3D cursor
Standard Solid</translation>
    </message>
    <message>
        <source>垂足(&amp;Z)</source>
        <translation>Foo&amp;t of Perpendicular</translation>
    </message>
    <message>
        <source>选中的点到选中的线段所在直线（或面所在平面）的垂足
垂足</source>
        <translation>The foot of the perpendicular from the selected point to the line of the selected segment (or the plane of the face)
Foot of Perpendicular</translation>
    </message>
    <message>
        <source>截面(&amp;J)</source>
        <translation>Secti&amp;on</translation>
    </message>
    <message>
        <source>选中的三点（或面）所在平面截选中的多面体所得的截面
截面</source>
        <translation>The section of the selected polyhedron by the plane of the three selected points (or of the face)
Section</translation>
    </message>
    <message>
        <source>画点(&amp;D)</source>
        <translation>&amp;Guide Lines</translation>
    </message>
    <message>
        <source>对齐网格(&amp;G)</source>
        <translation>&amp;Snap to Grid</translation>
    </message>
    <message>
        <source>光标的水平位置和高度对齐网格
对齐网格</source>
        <translation>Keep the cursor&apos;s position and height on the grid
Snap to Grid</translation>
    </message>
    <message>
        <source>网格步长(&amp;S)...</source>
        <translation>Grid S&amp;tep...</translation>
    </message>
    <message>
        <source>设置网格的步长
网格步长</source>
        <translation>Set the grid&apos;s step
Grid Step</translation>
    </message>
    <message>
        <source>关于 Stereon(&amp;A)...</source>
        <translation>&amp;About Stereon...</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权
关于</source>
        <translation>Show the program&apos;s information, version and copyright
About</translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>切换到下一个窗格
下一窗格</source>
        <translation>Switch to the next pane
Next Pane</translation>
    </message>
    <message>
        <source>上一窗格</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>切换回上一个窗格
上一窗格</source>
        <translation>Switch back to the previous pane
Previous Pane</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>显示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>构造(&amp;C)</source>
        <translation>&amp;Construct</translation>
    </message>
    <message>
        <source>功能(&amp;U)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>没有作出新的对象：选中的对象不合这个命令的要求</source>
        <translation>Nothing new was built: the selection does not fit this command</translation>
    </message>
    <message>
        <source>没有作出垂足：请先选中一个点，再选中一条线段或一个面</source>
        <translation>No foot was built: select a point first, then a segment or a face</translation>
    </message>
    <message>
        <source>没有作出截面：请先选中一个多面体（单击它的面两次），再选中三个点或另一个面</source>
        <translation>No section was built: select a polyhedron first (click one of its faces twice), then three points or another face</translation>
    </message>
    <message>
        <source>光标不在可以放点的位置；请先转动视图，再在水平面上单击</source>
        <translation>The cursor is not where a point can be placed; turn the view first, then click on the horizontal plane</translation>
    </message>
    <message>
        <source>这些尺寸构不成立体</source>
        <translation>These dimensions make no solid</translation>
    </message>
    <message>
        <source>平行线(&amp;E)</source>
        <translation>Parallel Line T&amp;hrough Point</translation>
    </message>
    <message>
        <source>过选中的点、平行于选中的线段或直线的直线
平行线</source>
        <translation>The line through the selected point parallel to the selected segment or line
Parallel line</translation>
    </message>
    <message>
        <source>垂线(&amp;U)</source>
        <translation>Perpendic&amp;ular Line</translation>
    </message>
    <message>
        <source>过选中的点、垂直于选中的面或平面的直线；选中的是线段或直线时，作点到它的垂线段和垂足
垂线</source>
        <translation>The line through the selected point perpendicular to the selected face or plane; with a segment or line selected, the perpendicular from the point to it and its foot
Perpendicular</translation>
    </message>
    <message>
        <source>平行平面(&amp;K)</source>
        <translation>&amp;Parallel Plane</translation>
    </message>
    <message>
        <source>过选中的点、平行于选中的面或平面的平面
平行平面</source>
        <translation>The plane through the selected point parallel to the selected face or plane
Parallel plane</translation>
    </message>
    <message>
        <source>垂直平面(&amp;T)</source>
        <translation>Nor&amp;mal Plane</translation>
    </message>
    <message>
        <source>过选中的点、垂直于选中的线段或直线的平面
垂直平面</source>
        <translation>The plane through the selected point perpendicular to the selected segment or line
Normal plane</translation>
    </message>
    <message>
        <source>公垂线(&amp;O)</source>
        <translation>&amp;Common Perpendicular</translation>
    </message>
    <message>
        <source>选中的两条异面直线的公垂线段和它的两个垂足
公垂线</source>
        <translation>The common perpendicular of the two selected skew lines, with its two feet
Common perpendicular</translation>
    </message>
    <message>
        <source>平面的交(&amp;W)</source>
        <translation>&amp;Where Planes Meet</translation>
    </message>
    <message>
        <source>过选中的三点的圆，圆心随三点变化
过三点的圆</source>
        <translation>The circle through the three selected points, its centre following them
Circle through three points</translation>
    </message>
    <message>
        <source>过选中的四点（或选中的四面体的顶点）的球，透明
外接球</source>
        <translation>The sphere through the four selected points (or the selected tetrahedron&apos;s corners), see-through
Circumsphere</translation>
    </message>
    <message>
        <source>与选中的四面体（或选中的四点所成四面体）的四个面都相切的球
内切球</source>
        <translation>The sphere touching the four faces of the selected tetrahedron (or of the tetrahedron on the four selected points)
Insphere</translation>
    </message>
    <message>
        <source>把选中的对象关于最后选中的点作对称
点对称</source>
        <translation>Reflects the selected shapes in the last selected point
Reflect in a point</translation>
    </message>
    <message>
        <source>把选中的对象关于最后选中的线段（直线）作对称
线对称</source>
        <translation>Reflects the selected shapes in the last selected segment&apos;s (line&apos;s) line
Reflect in a line</translation>
    </message>
    <message>
        <source>把选中的对象关于最后选中的面（平面）作对称
面对称</source>
        <translation>Reflects the selected shapes in the last selected face&apos;s (plane&apos;s) plane
Reflect in a plane</translation>
    </message>
    <message>
        <source>把选中的对象沿最后选中的线段从起点到终点平移
平移</source>
        <translation>Translates the selected shapes along the last selected segment, from its start to its end
Translate</translation>
    </message>
    <message>
        <source>把选中的对象绕最后选中的线段（直线）旋转给定的角度
旋转</source>
        <translation>Rotates the selected shapes about the last selected segment (line) by an angle
Rotate</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>旋转的角度（度）：</source>
        <translation>Angle of the rotation (degrees):</translation>
    </message>
    <message>
        <source>以最后选中的点为位似中心，按给定的比作选中对象的位似图形
位似</source>
        <translation>Dilates the selected shapes about the last selected point by a ratio
Dilate</translation>
    </message>
    <message>
        <source>位似</source>
        <translation>Dilate</translation>
    </message>
    <message>
        <source>位似比：</source>
        <translation>Ratio:</translation>
    </message>
    <message>
        <source>选中的两个面或平面的交线；选中三个时，它们的交点
平面的交</source>
        <translation>The line where the two selected faces or planes meet; with three selected, their common point
Where planes meet</translation>
    </message>
    <message>
        <source>语言(&amp;L)...</source>
        <translation>&amp;Language...</translation>
    </message>
    <message>
        <source>选择界面的语言，下次启动时生效
语言</source>
        <translation>Choose the interface&apos;s language, for the next start
Language</translation>
    </message>
    <message>
        <source>直角标记(&amp;R)</source>
        <translation>&amp;Right Angle</translation>
    </message>
    <message>
        <source>在选中的第一点处、另两点的方向之间（或两条线段、线段与面相交处）画直角符号
直角标记</source>
        <translation>Draws a right-angle mark at the first selected point between the directions to the other two (or where two segments, or a segment and a face, meet)
Right angle</translation>
    </message>
    <message>
        <source>角标记(&amp;A)</source>
        <translation>&amp;Angle Arc</translation>
    </message>
    <message>
        <source>在选中的三点的中间一点处（或两条线段的公共端点处）画角的弧线
角标记</source>
        <translation>Draws an arc of the angle at the middle one of three selected points (or where two segments meet)
Angle arc</translation>
    </message>
    <message>
        <source>角标记和度数(&amp;D)</source>
        <translation>Angle Arc with &amp;Degrees</translation>
    </message>
    <message>
        <source>画角的弧线，旁边标上这个角的度数
角标记和度数</source>
        <translation>Draws the angle&apos;s arc with its measure in degrees beside it
Angle arc with degrees</translation>
    </message>
    <message>
        <source>等长标记(&amp;T)...</source>
        <translation>Equal-Length &amp;Ticks...</translation>
    </message>
    <message>
        <source>在每条选中的线段中点处画一至三条短线
等长标记</source>
        <translation>Draws one to three short strokes across the middle of each selected segment
Equal-length ticks</translation>
    </message>
    <message>
        <source>文字(&amp;X)...</source>
        <translation>Te&amp;xt...</translation>
    </message>
    <message>
        <source>在选中的点、线段或面旁写一段文字，可以用鼠标拖动
文字</source>
        <translation>Writes a text beside the selected point, segment or face; drag it with the mouse to move it
Text</translation>
    </message>
    <message>
        <source>标注(&amp;M)</source>
        <translation>&amp;Marks</translation>
    </message>
    <message>
        <source>以选中的面为底：再选一个点作棱锥，或选一条线段沿它（从起点到终点）拉伸成棱柱
棱锥、拉伸</source>
        <translation>On the selected face: with a point selected, the pyramid to it; with a segment, the prism swept along it from its start to its end
Pyramid or Prism on a Face</translation>
    </message>
    <message>
        <source>展开(&amp;D)</source>
        <translation>&amp;Unfold</translation>
    </message>
    <message>
        <source>没有展开：这不是一个封闭的多面体</source>
        <translation>Nothing unfolded: this is not a closed polyhedron</translation>
    </message>
    <message>
        <source>没有展开：剪开的棱要让所有的面仍连成一片，连着的棱不能围成一圈</source>
        <translation>Nothing unfolded: the cut edges must leave every face joined to the others, and the joined edges must not close a ring</translation>
    </message>
    <message>
        <source>没有展开：这样剪开，展开图的面会互相重叠</source>
        <translation>Nothing unfolded: cut like this, the faces of the net would overlap</translation>
    </message>
    <message>
        <source>函数图像(&amp;1)</source>
        <translation>Plot (&amp;1)</translation>
    </message>
    <message>
        <source>显示或隐藏函数图像面板
函数图像</source>
        <translation>Show or hide the plot pane
Plot</translation>
    </message>
    <message>
        <source>参数(&amp;Q)…</source>
        <translation>&amp;Parameter…</translation>
    </message>
    <message>
        <source>作一个带滑块的参数，如 t = 滑块(0, 1)
参数</source>
        <translation>Make a parameter with a slider, such as t = slider(0, 1)
Parameter</translation>
    </message>
    <message>
        <source>轨迹(&amp;V)</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <source>画出当前的动点随参数走过的路径
轨迹</source>
        <translation>Draw the path the current moving point takes as its parameter runs
Trace</translation>
    </message>
    <message>
        <source>把选中的多面体、圆柱、圆锥或圆台展开成展开图；选中多面体的一个面，这个面留在下面；选中它的棱，从这些棱剪开
展开</source>
        <translation>Unfold the selected polyhedron, cylinder, cone or frustum into its net; a selected face of a polyhedron stays down, its selected edges are cut
Unfold</translation>
    </message>
    <message>
        <source>没有展开：请先选中一个多面体（或它的一个面，展开时留在下面）、圆柱、圆锥或圆台</source>
        <translation>Nothing unfolded: select a polyhedron first (or one of its faces, which stays down), a cylinder, a cone or a frustum</translation>
    </message>
    <message>
        <source>过三点的圆(&amp;Y)</source>
        <translation>&amp;Circle through Three Points</translation>
    </message>
    <message>
        <source>外接球(&amp;W)</source>
        <translation>Circum&amp;sphere</translation>
    </message>
    <message>
        <source>内切球(&amp;N)</source>
        <translation>&amp;Insphere</translation>
    </message>
    <message>
        <source>棱锥、拉伸(&amp;L)</source>
        <translation>&amp;Pyramid or Prism on a Face</translation>
    </message>
    <message>
        <source>点对称(&amp;D)</source>
        <translation>Reflect in a &amp;Point</translation>
    </message>
    <message>
        <source>线对称(&amp;X)</source>
        <translation>Reflect in a &amp;Line</translation>
    </message>
    <message>
        <source>面对称(&amp;M)</source>
        <translation>Reflect in a Pl&amp;ane</translation>
    </message>
    <message>
        <source>平移(&amp;P)</source>
        <translation>&amp;Translate</translation>
    </message>
    <message>
        <source>旋转(&amp;Z)…</source>
        <translation>&amp;Rotate…</translation>
    </message>
    <message>
        <source>位似(&amp;W)…</source>
        <translation>&amp;Dilate…</translation>
    </message>
    <message>
        <source>作点(&amp;D)</source>
        <translation>Poi&amp;nts</translation>
    </message>
    <message>
        <source>特殊点(&amp;T)</source>
        <translation>&amp;Centres</translation>
    </message>
    <message>
        <source>直线与平面(&amp;Z)</source>
        <translation>&amp;Lines and Planes</translation>
    </message>
    <message>
        <source>圆与球(&amp;Q)</source>
        <translation>Circles and Sp&amp;heres</translation>
    </message>
    <message>
        <source>立体(&amp;S)</source>
        <translation>Sol&amp;ids</translation>
    </message>
    <message>
        <source>变换(&amp;H)</source>
        <translation>&amp;Transformations</translation>
    </message>
    <message>
        <source>动点(&amp;M)</source>
        <translation>&amp;Moving Points</translation>
    </message>
    <message>
        <source>没有作出新的点：它的位置超出文档可保存的范围</source>
        <translation>No new point: it would lie beyond what a document can hold</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>点到直线的距离</source>
        <translation>Distance from point to line</translation>
    </message>
    <message>
        <source>点到平面的距离</source>
        <translation>Distance from point to plane</translation>
    </message>
    <message>
        <source>异面直线的距离</source>
        <translation>Distance of skew lines</translation>
    </message>
    <message>
        <source>直线所成角</source>
        <translation>Angle of lines</translation>
    </message>
    <message>
        <source>线面角</source>
        <translation>Angle of line and plane</translation>
    </message>
    <message>
        <source>二面角</source>
        <translation>Dihedral angle</translation>
    </message>
    <message>
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>表面积</source>
        <translation>Surface area</translation>
    </message>
    <message>
        <source>体积</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>平行直线的距离</source>
        <translation>Distance of parallel lines</translation>
    </message>
    <message>
        <source>表面上的最短路径</source>
        <translation>Shortest path on the surface</translation>
    </message>
    <message>
        <source>侧面展开图的圆心角</source>
        <translation>Sector angle of the unrolled side</translation>
    </message>
    <message>
        <source>正棱柱</source>
        <translation>Regular prism</translation>
    </message>
    <message>
        <source>正棱锥</source>
        <translation>Regular pyramid</translation>
    </message>
    <message>
        <source>正棱台</source>
        <translation>Regular frustum</translation>
    </message>
    <message>
        <source>圆柱</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>圆锥</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>圆台</source>
        <translation>Cone frustum</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>线段长</source>
        <translation>Segment length</translation>
    </message>
    <message>
        <source>未命名.stn</source>
        <translation>untitled.stn</translation>
    </message>
    <message>
        <source>选择点、线段、面或立体以度量。</source>
        <translation>Select points, segments, faces or solids to measure them.</translation>
    </message>
    <message>
        <source>光标不在可以放点的位置；请先转动视图，再在水平面上单击</source>
        <translation>The cursor is not where a point can be placed; turn the view first, then click on the horizontal plane</translation>
    </message>
    <message>
        <source>坐标点</source>
        <translation>Point at Coordinates</translation>
    </message>
    <message>
        <source>坐标无效：请输入数（可以是分数或 √）</source>
        <translation>Invalid coordinates: type numbers (fractions and √ are fine)</translation>
    </message>
    <message>
        <source>线上点</source>
        <translation>Point on Segment</translation>
    </message>
    <message>
        <source>比值（起点 0，终点 1）</source>
        <translation>Ratio (0 the start, 1 the end)</translation>
    </message>
    <message>
        <source>比值无效</source>
        <translation>Invalid ratio</translation>
    </message>
    <message>
        <source>请先选中一条线段</source>
        <translation>Select a segment first</translation>
    </message>
    <message>
        <source>转动到</source>
        <translation>Turn to</translation>
    </message>
    <message>
        <source>角度（度）</source>
        <translation>Angle (degrees)</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>请先选中一个点（单击它），再打开属性。</source>
        <translation>Select a point first (click it), then open Properties.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>点的属性</source>
        <translation>Point Properties</translation>
    </message>
    <message>
        <source>构造的点跟随它所依赖的对象，只能改名</source>
        <translation>A constructed point follows what it is built on; it can only be renamed</translation>
    </message>
    <message>
        <source>名称无效</source>
        <translation>Invalid name</translation>
    </message>
    <message>
        <source>名称“%1”已被使用</source>
        <translation>The name “%1” is in use</translation>
    </message>
    <message>
        <source>常用立体</source>
        <translation>Standard Solid</translation>
    </message>
    <message>
        <source>立体</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>边数（3～12）</source>
        <translation>Sides (3 to 12)</translation>
    </message>
    <message>
        <source>按棱长（否则按外接圆半径）</source>
        <translation>By the edge (else by the circumradius)</translation>
    </message>
    <message>
        <source>底面</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>顶面（棱台、圆台）</source>
        <translation>Top (frustums)</translation>
    </message>
    <message>
        <source>顶点偏移 x</source>
        <translation>Apex offset x</translation>
    </message>
    <message>
        <source>顶点偏移 y</source>
        <translation>Apex offset y</translation>
    </message>
    <message>
        <source>画出球的赤道</source>
        <translation>Draw the sphere&apos;s equator</translation>
    </message>
    <message>
        <source>这些尺寸构不成立体</source>
        <translation>These dimensions make no solid</translation>
    </message>
    <message>
        <source>没有可以复制的对象：请先选中点、线段、面或立体</source>
        <translation>Nothing to copy: select points, segments, faces or solids first</translation>
    </message>
    <message>
        <source>剪贴板里没有图形</source>
        <translation>The clipboard holds no figure</translation>
    </message>
    <message>
        <source>这个视图中水平面看成一条线，左键不能在上面定位光标；放点前请先转动视图</source>
        <translation>In this view the horizontal plane is seen edge-on, so a left click cannot place the cursor on it; turn the view before placing points</translation>
    </message>
    <message>
        <source>视角</source>
        <translation>View Angles</translation>
    </message>
    <message>
        <source>水平角（度）</source>
        <translation>Azimuth (degrees)</translation>
    </message>
    <message>
        <source>仰角（度）</source>
        <translation>Elevation (degrees)</translation>
    </message>
    <message>
        <source>角度无效</source>
        <translation>Invalid angle</translation>
    </message>
    <message>
        <source>网格步长</source>
        <translation>Grid Step</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>步长应大于 0</source>
        <translation>The step must be greater than 0</translation>
    </message>
    <message>
        <source>关于 Stereon</source>
        <translation>About Stereon</translation>
    </message>
    <message>
        <source>Stereon：立体几何作图（浏览器版）。图形与计算和桌面程序完全相同。</source>
        <translation>Stereon: figures of solid geometry (in the browser). Figures and computations are exactly those of the desktop program.</translation>
    </message>
    <message>
        <source>图形已修改，放弃修改吗？</source>
        <translation>The figure is modified. Discard the changes?</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：不是有效的 Stereon 文档</source>
        <translation>cannot open the document &apos;%1&apos;: it is not a valid Stereon document</translation>
    </message>
    <message>
        <source>无法保存文档</source>
        <translation>Cannot save the document</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>光标无法定位</source>
        <translation>cursor cannot be placed</translation>
    </message>
    <message>
        <source>第 %1 列：%2</source>
        <translation>column %1: %2</translation>
    </message>
    <message>
        <source>可选：%1</source>
        <translation>choices: %1</translation>
    </message>
    <message>
        <source>文档.stn</source>
        <translation>document.stn</translation>
    </message>
    <message>
        <source>无法启动：%1</source>
        <translation>Cannot start: %1</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>直线与平面的距离</source>
        <translation>Distance of a line parallel to a plane</translation>
    </message>
    <message>
        <source>平行平面的距离</source>
        <translation>Distance of parallel planes</translation>
    </message>
    <message>
        <source>正四面体</source>
        <translation>Regular tetrahedron</translation>
    </message>
    <message>
        <source>正八面体</source>
        <translation>Regular octahedron</translation>
    </message>
    <message>
        <source>正十二面体</source>
        <translation>Regular dodecahedron</translation>
    </message>
    <message>
        <source>正二十面体</source>
        <translation>Regular icosahedron</translation>
    </message>
    <message>
        <source>旋转</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>位似</source>
        <translation>Dilate</translation>
    </message>
    <message>
        <source>位似比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>请输入数（可以是分数或 √）</source>
        <translation>Type a number (a fraction or √ will do)</translation>
    </message>
</context>
<context>
    <name>EditorCommands</name>
    <message>
        <source>显示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>导出 SVG...</source>
        <translation>Export SVG...</translation>
    </message>
    <message>
        <source>导出 PNG...</source>
        <translation>Export PNG...</translation>
    </message>
    <message>
        <source>导出网页...</source>
        <translation>Export Web Page...</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>全清</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>属性...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>颜色...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>度量</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>坐标系</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>隐藏</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>显示全部</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>隐藏按钮</source>
        <translation>Hide Button</translation>
    </message>
    <message>
        <source>运动</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>停止运动</source>
        <translation>Stop Moving</translation>
    </message>
    <message>
        <source>停止全部运动</source>
        <translation>Stop All Moves</translation>
    </message>
    <message>
        <source>运动按钮</source>
        <translation>Move Button</translation>
    </message>
    <message>
        <source>转动</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>停止转动</source>
        <translation>Stop Rotating</translation>
    </message>
    <message>
        <source>停止全部转动</source>
        <translation>Stop All Rotations</translation>
    </message>
    <message>
        <source>转动按钮</source>
        <translation>Rotate Button</translation>
    </message>
    <message>
        <source>转动到…</source>
        <translation>Turn by Angle…</translation>
    </message>
    <message>
        <source>转回</source>
        <translation>Turn Back</translation>
    </message>
    <message>
        <source>复位视图</source>
        <translation>Reset View</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Front View</translation>
    </message>
    <message>
        <source>俯视图</source>
        <translation>Top View</translation>
    </message>
    <message>
        <source>侧视图</source>
        <translation>Side View</translation>
    </message>
    <message>
        <source>斜二测画法</source>
        <translation>Oblique Projection</translation>
    </message>
    <message>
        <source>视角...</source>
        <translation>Adjust Angles...</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Zoom to Fit</translation>
    </message>
    <message>
        <source>教材样式</source>
        <translation>Textbook Style</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>面</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>多面体</source>
        <translation>Polyhedron</translation>
    </message>
    <message>
        <source>坐标点...</source>
        <translation>Point at Coordinates...</translation>
    </message>
    <message>
        <source>线上点</source>
        <translation>Point on Segment</translation>
    </message>
    <message>
        <source>点＋Ｎ个向量</source>
        <translation>Point + N Vectors</translation>
    </message>
    <message>
        <source>线面交点</source>
        <translation>Line-Face Intersection</translation>
    </message>
    <message>
        <source>线线交点</source>
        <translation>Line-Line Intersection</translation>
    </message>
    <message>
        <source>重心</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>常用立体…</source>
        <translation>Standard Solid…</translation>
    </message>
    <message>
        <source>垂足</source>
        <translation>Foot of Perpendicular</translation>
    </message>
    <message>
        <source>没有作出垂足：请先选中一个点，再选中一条线段或一个面</source>
        <translation>No foot was built: select a point first, then a segment or a face</translation>
    </message>
    <message>
        <source>截面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>没有作出截面：请先选中一个多面体（单击它的面两次），再选中三个点或另一个面</source>
        <translation>No section was built: select a polyhedron first (click one of its faces twice), then three points or another face</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>没有作出直线：请先选中两个点或一条线段</source>
        <translation>No line was built: select two points or a segment first</translation>
    </message>
    <message>
        <source>射线</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>没有作出射线：请先选中两个点（从第一点出发）或一条线段</source>
        <translation>No ray was built: select two points (it starts at the first) or a segment first</translation>
    </message>
    <message>
        <source>平面</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>没有作出平面：请先选中不共线的三点、一条直线和直线外一点、两条直线或一个面</source>
        <translation>No plane was built: select three points not on one line, a line and a point off it, two lines or a face first</translation>
    </message>
    <message>
        <source>平行线</source>
        <translation>Parallel Line Through Point</translation>
    </message>
    <message>
        <source>没有作出平行线：请先选中一个点，再选中一条线段或直线</source>
        <translation>No parallel line was built: select a point first, then a segment or a line</translation>
    </message>
    <message>
        <source>垂线</source>
        <translation>Perpendicular Line</translation>
    </message>
    <message>
        <source>没有作出垂线：请先选中一个点，再选中一个面、平面、线段或直线</source>
        <translation>No perpendicular was built: select a point first, then a face, a plane, a segment or a line</translation>
    </message>
    <message>
        <source>平行平面</source>
        <translation>Parallel Plane (K)</translation>
    </message>
    <message>
        <source>没有作出平行平面：请先选中一个点，再选中一个面或平面</source>
        <translation>No parallel plane was built: select a point first, then a face or a plane</translation>
    </message>
    <message>
        <source>垂直平面</source>
        <translation>Normal Plane</translation>
    </message>
    <message>
        <source>没有作出垂直平面：请先选中一个点，再选中一条线段或直线</source>
        <translation>No perpendicular plane was built: select a point first, then a segment or a line</translation>
    </message>
    <message>
        <source>公垂线</source>
        <translation>Common Perpendicular (J)</translation>
    </message>
    <message>
        <source>没有作出公垂线：请先选中两条线段或直线</source>
        <translation>No common perpendicular was built: select two segments or lines first</translation>
    </message>
    <message>
        <source>平面的交</source>
        <translation>Where Planes Meet</translation>
    </message>
    <message>
        <source>没有作出交线：请先选中两个（交点：三个）面或平面</source>
        <translation>Nothing was built: select two faces or planes (three for their point) first</translation>
    </message>
    <message>
        <source>画点</source>
        <translation>Guide Lines</translation>
    </message>
    <message>
        <source>对齐网格</source>
        <translation>Snap to Grid</translation>
    </message>
    <message>
        <source>网格步长...</source>
        <translation>Grid Step...</translation>
    </message>
    <message>
        <source>关于 Stereon...</source>
        <translation>About Stereon...</translation>
    </message>
    <message>
        <source>没有作出像：请先选中要变换的对象，最后选中决定变换的对象</source>
        <translation>No image was made: select what to transform first, and what gives the transformation last</translation>
    </message>
    <message>
        <source>过三点的圆</source>
        <translation>Circle Through Three Points</translation>
    </message>
    <message>
        <source>没有作出圆：请先选中三个点</source>
        <translation>No circle was made: select three points first</translation>
    </message>
    <message>
        <source>外接球</source>
        <translation>Circumsphere</translation>
    </message>
    <message>
        <source>没有作出球：请先选中四个点或一个四面体</source>
        <translation>No sphere was made: select four points or a tetrahedron first</translation>
    </message>
    <message>
        <source>内切球</source>
        <translation>Insphere</translation>
    </message>
    <message>
        <source>没有作出内切球：请先选中一个四面体或四个点</source>
        <translation>No insphere was made: select a tetrahedron or four points first</translation>
    </message>
    <message>
        <source>点对称</source>
        <translation>Reflect in a Point</translation>
    </message>
    <message>
        <source>线对称</source>
        <translation>Reflect in a Line</translation>
    </message>
    <message>
        <source>面对称</source>
        <translation>Reflect in a Plane</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Translate</translation>
    </message>
    <message>
        <source>旋转…</source>
        <translation>Rotate…</translation>
    </message>
    <message>
        <source>位似…</source>
        <translation>Dilate…</translation>
    </message>
    <message>
        <source>棱锥、拉伸</source>
        <translation>Pyramid or Prism on a Face</translation>
    </message>
    <message>
        <source>没有作出立体：请先选中一个面，再选中一个点（棱锥）或一条线段（拉伸）</source>
        <translation>No solid was made: select a face first, then a point (pyramid) or a segment (prism)</translation>
    </message>
</context>
<context>
    <name>EditorMenus</name>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>构造</source>
        <translation>Construct</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Point (P)</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>线段 (L)</source>
        <translation>Segment (L)</translation>
    </message>
    <message>
        <source>面</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>面 (F)</source>
        <translation>Face (F)</translation>
    </message>
    <message>
        <source>多面体</source>
        <translation>Polyhedron</translation>
    </message>
    <message>
        <source>多面体 (B)</source>
        <translation>Polyhedron (B)</translation>
    </message>
    <message>
        <source>线上点</source>
        <translation>On Segment</translation>
    </message>
    <message>
        <source>线上点 (M)</source>
        <translation>Point on Segment (M)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除 (Del)</source>
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>全清</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>全清 (Esc)</source>
        <translation>Clear Selection (Esc)</translation>
    </message>
    <message>
        <source>撤消</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤消 (Ctrl+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>重做 (Ctrl+Y)</source>
        <translation>Redo (Ctrl+Y)</translation>
    </message>
    <message>
        <source>斜二测</source>
        <translation>Oblique</translation>
    </message>
    <message>
        <source>斜二测画法</source>
        <translation>Oblique Projection</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>度量</source>
        <translation>Measures</translation>
    </message>
    <message>
        <source>输入作图语句后按 Enter，例如：正方体 ABCD-A1B1C1D1 棱长 2（Tab 补全，↑↓ 翻看）</source>
        <translation>Type a statement and press Enter, e.g. cube ABCD-A1B1C1D1 edge 2 (Tab completes, ↑↓ go through the history)</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>PNG 图像</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>SVG 矢量图</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>PDF 文档</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>TikZ 图（LaTeX）</source>
        <translation>TikZ picture (LaTeX)</translation>
    </message>
    <message>
        <source>网页（在浏览器中转动）</source>
        <translation>web page (turns in a browser)</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source> 或 </source>
        <translation> or </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>未知选项“%1”（用 --help 查看选项）</source>
        <translation>unknown option &apos;%1&apos; (see --help)</translation>
    </message>
    <message>
        <source>多余的参数“%1”（用 --help 查看选项）</source>
        <translation>unexpected argument &apos;%1&apos; (see --help)</translation>
    </message>
    <message>
        <source>%1 需要参数 %2</source>
        <translation>%1 needs the operands %2</translation>
    </message>
    <message>
        <source>%1 与 %2 不能同时使用</source>
        <translation>%1 and %2 cannot be used together</translation>
    </message>
    <message>
        <source>缺少 --export OUT IN.stn 或 --measure IN.stn（用 --help 查看选项）</source>
        <translation>missing --export OUT IN.stn or --measure IN.stn (see --help)</translation>
    </message>
    <message>
        <source>--scale 需要 %1 到 %2 之间的数，而不是“%3”</source>
        <translation>--scale needs a number from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--size 需要 %1 到 %2 之间的整数（像素），而不是“%3”</source>
        <translation>--size needs a whole number of pixels from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>--axes 需要 on 或 off，而不是“%1”</source>
        <translation>--axes needs on or off, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--view 需要两个以逗号分开的角度（度），如 19.5,18.3，而不是“%1”</source>
        <translation>--view needs two angles in degrees separated by a comma, such as 19.5,18.3, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法识别“%1”的格式：扩展名应为 %2</source>
        <translation>the format of &apos;%1&apos; is not known: the extension should be %2</translation>
    </message>
    <message>
        <source>输出文件“%1”就是读入的文档；请换一个文件名</source>
        <translation>the output &apos;%1&apos; is the document read; choose another name</translation>
    </message>
    <message>
        <source>无法绘制文档“%1”</source>
        <translation>cannot draw the document &apos;%1&apos;</translation>
    </message>
    <message>
        <source>无法读取文档“%1”：文件不存在或不可读</source>
        <translation>cannot read the document &apos;%1&apos;: it does not exist or is not readable</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：不是有效的 Stereon 文档</source>
        <translation>cannot open the document &apos;%1&apos;: it is not a valid Stereon document</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：文件过大（最多 %2 MB）</source>
        <translation>cannot open the document &apos;%1&apos;: the file is too large (at most %2 MB)</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：其中的名称或标签文字过长（最多 %2 个字符）</source>
        <translation>cannot open the document &apos;%1&apos;: a name or label text in it is too long (at most %2 characters)</translation>
    </message>
    <message>
        <source>PNG 图片过大（%1×%2 像素，最多 %3 万像素）：请减小放大倍数或长边</source>
        <translation>the PNG picture is too large (%1×%2 pixels, at most %3 × 10 000): lower the scale or the size</translation>
    </message>
    <message>
        <source>无法生成图形</source>
        <translation>cannot make the picture</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>cannot write &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>它不是普通文件（设备、FIFO 或文件夹不会被替换）</source>
        <translation>it is not a regular file (a device, FIFO or folder is never replaced)</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>无法写入标准输出：%1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>无法读取脚本“%1”：文件不存在或不可读</source>
        <translation>cannot read the script &apos;%1&apos;: it does not exist or is not readable</translation>
    </message>
    <message>
        <source>无法识别“%1”的格式：扩展名应为 .stn（文档）、.json（答案）或导出的 %2</source>
        <translation>the format of &apos;%1&apos; is not known: the extension should be .stn (the document), .json (the answer key) or the export&apos;s %2</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>输入输出错误</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>--with-answers 只用于 --run 写出的 .pdf、.svg 或 .png 图形，而不是“%1”</source>
        <translation>--with-answers is only for a .pdf, .svg or .png picture written by --run, not “%1”</translation>
    </message>
</context>
</TS>
