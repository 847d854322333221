<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>CCommandBar</name>
    <message>
        <source>第 %1 列：%2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>可选：%1</source>
        <translation>可选：%1</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>是否保存对 %1 的更改?</translation>
    </message>
    <message>
        <source>转动到</source>
        <translation>转动到</translation>
    </message>
    <message>
        <source>转动的角度（度）：</source>
        <translation>转动的角度（度）：</translation>
    </message>
    <message>
        <source>已取消选择；再单击同一处选下一个</source>
        <translation>已取消选择；再单击同一处选下一个</translation>
    </message>
    <message>
        <source>此处没有选中的对象；再单击一次从头选起</source>
        <translation>此处没有选中的对象；再单击一次从头选起</translation>
    </message>
    <message>
        <source>已选中%1 %2</source>
        <translation>已选中%1 %2</translation>
    </message>
    <message>
        <source>（此处共 %1 个对象中的第 %2 个；再单击同一处选下一个）</source>
        <translation>（此处共 %1 个对象中的第 %2 个；再单击同一处选下一个）</translation>
    </message>
    <message>
        <source>（此处共 %1 个对象中的最后一个；再单击同一处取消选择）</source>
        <translation>（此处共 %1 个对象中的最后一个；再单击同一处取消选择）</translation>
    </message>
    <message>
        <source>当前图形保持不变。</source>
        <translation>当前图形保持不变。</translation>
    </message>
    <message>
        <source>无法打开文档“%1”。
文件不存在、无法读取，或不是 Stereon 文档。</source>
        <translation>无法打开文档“%1”。
文件不存在、无法读取，或不是 Stereon 文档。</translation>
    </message>
    <message>
        <source>已打开 %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>无法保存文档“%1”。
请检查文件夹是否存在以及是否有写入权限。文档尚未保存，修改仍然保留。</source>
        <translation>无法保存文档“%1”。
请检查文件夹是否存在以及是否有写入权限。文档尚未保存，修改仍然保留。</translation>
    </message>
    <message>
        <source>已保存 %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>无法导出图形。
%1</source>
        <translation>无法导出图形。
%1</translation>
    </message>
    <message>
        <source>已导出 %1</source>
        <translation>已导出 %1</translation>
    </message>
    <message>
        <source>所选对象和图形的图片已复制到剪贴板</source>
        <translation>所选对象和图形的图片已复制到剪贴板</translation>
    </message>
    <message>
        <source>图形已复制到剪贴板</source>
        <translation>图形已复制到剪贴板</translation>
    </message>
    <message>
        <source>没有剪切：请先选中点、线段、面或立体（依赖坐标轴的对象不能剪切）</source>
        <translation>没有剪切：请先选中点、线段、面或立体（依赖坐标轴的对象不能剪切）</translation>
    </message>
    <message>
        <source>所选对象已剪切到剪贴板</source>
        <translation>所选对象已剪切到剪贴板</translation>
    </message>
    <message>
        <source>剪贴板中没有可以粘贴的对象</source>
        <translation>剪贴板中没有可以粘贴的对象</translation>
    </message>
    <message>
        <source>剪贴板中的对象无法读取，图形保持不变。</source>
        <translation>剪贴板中的对象无法读取，图形保持不变。</translation>
    </message>
    <message>
        <source>已粘贴；粘贴的对象处于选中状态</source>
        <translation>已粘贴；粘贴的对象处于选中状态</translation>
    </message>
</context>
<context>
    <name>CNumberDlg</name>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPointDialog</name>
    <message>
        <source>名称(&amp;N):</source>
        <translation>名称(&amp;N):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>未知选项“%1”（用 --help 查看选项）</source>
        <translation>未知选项“%1”（用 --help 查看选项）</translation>
    </message>
    <message>
        <source>多余的参数“%1”（用 --help 查看选项）</source>
        <translation>多余的参数“%1”（用 --help 查看选项）</translation>
    </message>
    <message>
        <source>%1 需要参数 %2</source>
        <translation>%1 需要参数 %2</translation>
    </message>
    <message>
        <source>%1 与 %2 不能同时使用</source>
        <translation>%1 与 %2 不能同时使用</translation>
    </message>
    <message>
        <source>缺少 --export OUT IN.stn 或 --measure IN.stn（用 --help 查看选项）</source>
        <translation>缺少 --export OUT IN.stn 或 --measure IN.stn（用 --help 查看选项）</translation>
    </message>
    <message>
        <source>--scale 需要 %1 到 %2 之间的数，而不是“%3”</source>
        <translation>--scale 需要 %1 到 %2 之间的数，而不是“%3”</translation>
    </message>
    <message>
        <source>--size 需要 %1 到 %2 之间的整数（像素），而不是“%3”</source>
        <translation>--size 需要 %1 到 %2 之间的整数（像素），而不是“%3”</translation>
    </message>
    <message>
        <source>--axes 需要 on 或 off，而不是“%1”</source>
        <translation>--axes 需要 on 或 off，而不是“%1”</translation>
    </message>
    <message>
        <source>--view 需要两个以逗号分开的角度（度），如 19.5,18.3，而不是“%1”</source>
        <translation>--view 需要两个以逗号分开的角度（度），如 19.5,18.3，而不是“%1”</translation>
    </message>
    <message>
        <source>无法识别“%1”的格式：扩展名应为 %2</source>
        <translation>无法识别“%1”的格式：扩展名应为 %2</translation>
    </message>
    <message>
        <source>输出文件“%1”就是读入的文档；请换一个文件名</source>
        <translation>输出文件“%1”就是读入的文档；请换一个文件名</translation>
    </message>
    <message>
        <source>无法绘制文档“%1”</source>
        <translation>无法绘制文档“%1”</translation>
    </message>
    <message>
        <source>无法读取文档“%1”：文件不存在或不可读</source>
        <translation>无法读取文档“%1”：文件不存在或不可读</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：不是有效的 Stereon 文档</source>
        <translation>无法打开文档“%1”：不是有效的 Stereon 文档</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：文件过大（最多 %2 MB）</source>
        <translation>无法打开文档“%1”：文件过大（最多 %2 MB）</translation>
    </message>
    <message>
        <source>无法打开文档“%1”：其中的名称或标签文字过长（最多 %2 个字符）</source>
        <translation>无法打开文档“%1”：其中的名称或标签文字过长（最多 %2 个字符）</translation>
    </message>
    <message>
        <source>PNG 图片过大（%1×%2 像素，最多 %3 万像素）：请减小放大倍数或长边</source>
        <translation>PNG 图片过大（%1×%2 像素，最多 %3 万像素）：请减小放大倍数或长边</translation>
    </message>
    <message>
        <source>无法生成图形</source>
        <translation>无法生成图形</translation>
    </message>
    <message>
        <source>无法写入“%1”：%2</source>
        <translation>无法写入“%1”：%2</translation>
    </message>
    <message>
        <source>它不是普通文件（设备、FIFO 或文件夹不会被替换）</source>
        <translation>它不是普通文件（设备、FIFO 或文件夹不会被替换）</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>无法写入标准输出：%1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>无法读取脚本“%1”：文件不存在或不可读</source>
        <translation>无法读取脚本“%1”：文件不存在或不可读</translation>
    </message>
    <message>
        <source>无法识别“%1”的格式：扩展名应为 .stn（文档）、.json（答案）或导出的 %2</source>
        <translation>无法识别“%1”的格式：扩展名应为 .stn（文档）、.json（答案）或导出的 %2</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>文件系统只读</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>输入输出错误</source>
        <translation>输入输出错误</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>文件名过长</translation>
    </message>
</context>
</TS>
