<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>解析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>未命名文件</translation>
    </message>
</context>
<context>
    <name>KelvFilterPresetsWidget</name>
    <message>
        <source>Presets&gt;&gt;&gt;</source>
        <translation>預設集&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Save current parameters.</source>
        <translation>儲存目前的參數。</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>刪除所選</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Please select a preset to delete.</source>
        <translation>請選取要刪除的預設集。</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you really want to delete the preset: </source>
        <translation>確定要刪除此預設集嗎：</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to delete preset: </source>
        <translation>無法刪除預設集：</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Presets</source>
        <translation>&lt;&lt;&lt;預設集</translation>
    </message>
    <message>
        <source>Failed to rename preset to: </source>
        <translation>無法將預設集重新命名為：</translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>記憶體不足！</translation>
    </message>
</context>
<context>
    <name>KelvHistory</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>System is undoing, please wait!</source>
        <translation>正在復原，請稍候！</translation>
    </message>
</context>
<context>
    <name>KelvInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvLayerBase</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>溶解</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>變暗</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>色彩增值</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>加深顏色</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>線性加深</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>顏色變暗</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>變亮</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>濾色</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>加亮顏色</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>線性加亮</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>顏色變亮</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>柔光</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>實光</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>強烈光源</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>線性光源</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>小光源</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>實色疊印混合</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差異化</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>明度</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskCreateOrRemoveMemo</name>
    <message>
        <source>Create Mask</source>
        <translation>建立遮色片</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskFullMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>遮色片變更</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskInvertMemo</name>
    <message>
        <source>Invert Mask</source>
        <translation>負片遮色片</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>遮色片變更</translation>
    </message>
</context>
<context>
    <name>KelvLayerModifyMemo</name>
    <message>
        <source>Layer Change</source>
        <translation>圖層變更</translation>
    </message>
</context>
<context>
    <name>KelvMemoCanvasAndLayersChange</name>
    <message>
        <source>Canvas Change</source>
        <translation>畫布變更</translation>
    </message>
</context>
<context>
    <name>KelvMemoLayerListChange</name>
    <message>
        <source>Layer List Change</source>
        <translation>圖層清單變更</translation>
    </message>
</context>
<context>
    <name>KelvMemoLoaderThread</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The undo step could not be read back from its swap file.</source>
        <translation>無法從交換檔讀回此復原步驟。</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>記憶體不足！</translation>
    </message>
</context>
<context>
    <name>KelvPictureReader</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The picture is too large to open: %1 x %2 pixels.</source>
        <translation>圖片太大，無法開啟：%1 x %2 像素。</translation>
    </message>
    <message>
        <source>%1 is damaged and incomplete. The part of the picture that could be read is opened; the rest is missing.</source>
        <translation>%1 已損壞且不完整。已開啟圖片中能夠讀取的部分，其餘部分遺失。</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>圖片已損壞</translation>
    </message>
</context>
<context>
    <name>KelvParamMemo</name>
    <message>
        <source>Apply Filter:</source>
        <translation>套用濾鏡：</translation>
    </message>
</context>
<context>
    <name>KelvPixelateTextLayerWidget</name>
    <message>
        <source>Text Pixelation</source>
        <translation>文字點陣化</translation>
    </message>
    <message>
        <source>Pixelation Options</source>
        <translation>點陣化選項</translation>
    </message>
    <message>
        <source>Expand the text layer(in pixels)</source>
        <translation>擴展文字圖層（像素）</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右：</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>下：</translation>
    </message>
    <message>
        <source>Expand to whole canvas</source>
        <translation>擴展到整個畫布</translation>
    </message>
    <message>
        <source>Confirm to pixelate</source>
        <translation>確認點陣化</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvReadImageResizeWidgetClass</name>
    <message>
        <source>Resize Image</source>
        <translation>調整影像尺寸</translation>
    </message>
    <message>
        <source>The image exceeds the  maximum size your system supports.</source>
        <translation>影像超出系統支援的最大尺寸。</translation>
    </message>
    <message>
        <source>Please resize it before editing. This will not affect the
original image.</source>
        <translation>請在編輯前調整其大小。
這不會影響原始影像。</translation>
    </message>
    <message>
        <source>Resize to</source>
        <translation>調整為</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvSelectionMemo</name>
    <message>
        <source>Selection Operation</source>
        <translation>選取範圍操作</translation>
    </message>
</context>
<context>
    <name>KelvSparseModifyMemo</name>
    <message>
        <source>Painting Operation</source>
        <translation>繪畫操作</translation>
    </message>
</context>
<context>
    <name>KelvToolBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>此工具不支援文字圖層，請在圖層面板中選擇影像圖層。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support layer mask.</source>
        <translation>此工具不支援圖層遮色片。</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support selection mask.</source>
        <translation>此工具不支援選取範圍遮色片。</translation>
    </message>
    <message>
        <source>Apply: </source>
        <translation>套用：</translation>
    </message>
    <message>
        <source>, used </source>
        <translation>，耗時 </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to load preset: </source>
        <translation>無法載入預設集：</translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <source>Set Preset Name</source>
        <translation>設定預設集名稱</translation>
    </message>
    <message>
        <source>Please input the name for this preset.It will override other preset, if the name is same as the other&apos;s.</source>
        <translation>請輸入此預設集的名稱。若與其他預設集同名，將覆寫該預設集。</translation>
    </message>
    <message>
        <source>Invalid preset name: </source>
        <translation>無效的預設集名稱：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists, overwrite it?</source>
        <translation>「%1」已存在，是否覆寫？</translation>
    </message>
    <message>
        <source>Failed to save preset: </source>
        <translation>無法儲存預設集：</translation>
    </message>
</context>
<context>
    <name>KelvToolBlockDivided</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>此工具不支援文字圖層！</translation>
    </message>
    <message>
        <source>Applying:</source>
        <translation>正在套用：</translation>
    </message>
</context>
<context>
    <name>KelvToolDefogBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>此工具不支援文字圖層，請在圖層面板中選擇影像圖層。</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurBased</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>此工具不支援文字圖層！</translation>
    </message>
</context>
<context>
    <name>KelvToolSingleChannelFilter</name>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Current layer doesn&apos;t have a mask!</source>
        <translation>目前圖層沒有遮色片！</translation>
    </message>
</context>
<context>
    <name>KelvToolUtil</name>
    <message>
        <source>Cannot read %1</source>
        <translation>無法讀取 %1</translation>
    </message>
</context>
</TS>
