<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvQuickSelectCut</name>
    <message>
        <source>Marking..</source>
        <translation>正在标记...</translation>
    </message>
    <message>
        <source>Please mark foreground objects.</source>
        <translation>请标记前景对象。</translation>
    </message>
    <message>
        <source>Please mark background regions.</source>
        <translation>请标记背景区域。</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>标记完成</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectMatting</name>
    <message>
        <source>Alpha Extracting ..</source>
        <translation>正在提取 Alpha...</translation>
    </message>
    <message>
        <source>Alpha Extract done ..</source>
        <translation>Alpha 提取完成</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectRegions</name>
    <message>
        <source>Initializing ..</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Initialize done.</source>
        <translation>初始化完成。</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygon</name>
    <message>
        <source>Alt+Z to delete/recover latest point, double click to close the path</source>
        <translation>Alt+Z 删除/恢复最近的点，双击闭合路径</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygonWidgetClass</name>
    <message>
        <source>Polygon Lasso Window</source>
        <translation>多边形套索窗口</translation>
    </message>
    <message>
        <source>Control Points:</source>
        <translation>控制点：</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>KelvToolMagicSelectWidgetClass</name>
    <message>
        <source>KelvToolMagicSelectWidget</source>
        <translation>KelvToolMagicSelectWidget</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>阈值：</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelect</name>
    <message>
        <source>This tool is to make quick selection</source>
        <translation>此工具用于快速创建选区</translation>
    </message>
    <message>
        <source>The background cannot be deleted from a layer of this pixel format; the layer was left unchanged.</source>
        <translation>无法从此像素格式的图层中删除背景；图层未作更改。</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelectWidget</name>
    <message>
        <source>Extract Tool</source>
        <translation>抠图工具</translation>
    </message>
    <message>
        <source>Step1:Mark Fore/Background</source>
        <translation>步骤 1：标记前景/背景</translation>
    </message>
    <message>
        <source>Mark Foreground</source>
        <translation>标记前景</translation>
    </message>
    <message>
        <source>Mark Background</source>
        <translation>标记背景</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Step2:Modify Boundary</source>
        <translation>步骤 2：修改边界</translation>
    </message>
    <message>
        <source>Mark Boundary</source>
        <translation>标记边界</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>清除标记</translation>
    </message>
    <message>
        <source>Alpha Extract</source>
        <translation>提取 Alpha</translation>
    </message>
    <message>
        <source>Pen settings</source>
        <translation>画笔设置</translation>
    </message>
    <message>
        <source>Mark Radius: </source>
        <translation>标记半径：</translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>灵敏度：</translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>视图设置</translation>
    </message>
    <message>
        <source>Show User Marks</source>
        <translation>显示用户标记</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>查看图像</translation>
    </message>
    <message>
        <source>View Matte</source>
        <translation>查看蒙版</translation>
    </message>
    <message>
        <source>View Alpha</source>
        <translation>查看 Alpha</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Doing ...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
</context>
<context>
    <name>KelvToolRectangularMarqueeWidgetClass</name>
    <message>
        <source>KelvToolRectangularMarqueeWidget</source>
        <translation>KelvToolRectangularMarqueeWidget</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>宽:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionColorRangeWidgetClass</name>
    <message>
        <source>Color Range</source>
        <translation>色彩范围</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>来自：</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>容差：</translation>
    </message>
    <message>
        <source>Quick View:</source>
        <translation>快速预览：</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>选区</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionWidgetClass</name>
    <message>
        <source>KelvToolSelectionWidget</source>
        <translation>KelvToolSelectionWidget</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Substract</source>
        <translation>减去</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>交叉</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>羽化:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
</context>
</TS>
