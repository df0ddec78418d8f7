<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvQuickSelectCut</name>
    <message>
        <source>Marking..</source>
        <translation>正在標記...</translation>
    </message>
    <message>
        <source>Please mark foreground objects.</source>
        <translation>請標記前景物件。</translation>
    </message>
    <message>
        <source>Please mark background regions.</source>
        <translation>請標記背景區域。</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>標記完成</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectMatting</name>
    <message>
        <source>Alpha Extracting ..</source>
        <translation>正在擷取 Alpha...</translation>
    </message>
    <message>
        <source>Alpha Extract done ..</source>
        <translation>Alpha 擷取完成</translation>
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
        <translation>Alt+Z 刪除/恢復最近的點，按兩下封閉路徑</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygonWidgetClass</name>
    <message>
        <source>Polygon Lasso Window</source>
        <translation>多邊形套索視窗</translation>
    </message>
    <message>
        <source>Control Points:</source>
        <translation>控制點：</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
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
        <translation>臨界值：</translation>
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
        <translation>此工具用於快速建立選取範圍</translation>
    </message>
    <message>
        <source>The background cannot be deleted from a layer of this pixel format; the layer was left unchanged.</source>
        <translation>無法從此像素格式的圖層中刪除背景；圖層未作變更。</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelectWidget</name>
    <message>
        <source>Extract Tool</source>
        <translation>摳圖工具</translation>
    </message>
    <message>
        <source>Step1:Mark Fore/Background</source>
        <translation>步驟 1：標記前景/背景</translation>
    </message>
    <message>
        <source>Mark Foreground</source>
        <translation>標記前景</translation>
    </message>
    <message>
        <source>Mark Background</source>
        <translation>標記背景</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Step2:Modify Boundary</source>
        <translation>步驟 2：修改邊界</translation>
    </message>
    <message>
        <source>Mark Boundary</source>
        <translation>標記邊界</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>清除標記</translation>
    </message>
    <message>
        <source>Alpha Extract</source>
        <translation>擷取 Alpha</translation>
    </message>
    <message>
        <source>Pen settings</source>
        <translation>畫筆設定</translation>
    </message>
    <message>
        <source>Mark Radius: </source>
        <translation>標記半徑：</translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>靈敏度：</translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>檢視設定</translation>
    </message>
    <message>
        <source>Show User Marks</source>
        <translation>顯示使用者標記</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>檢視影像</translation>
    </message>
    <message>
        <source>View Matte</source>
        <translation>檢視遮罩</translation>
    </message>
    <message>
        <source>View Alpha</source>
        <translation>檢視 Alpha</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Doing ...</source>
        <translation>正在處理...</translation>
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
        <translation>寬:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionColorRangeWidgetClass</name>
    <message>
        <source>Color Range</source>
        <translation>顏色範圍</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選取顏色</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>來源：</translation>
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
        <translation>容許度：</translation>
    </message>
    <message>
        <source>Quick View:</source>
        <translation>快速預覽：</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>Substract</source>
        <translation>減去</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>交集</translation>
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
