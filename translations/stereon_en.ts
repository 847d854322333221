<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</context>
</TS>
