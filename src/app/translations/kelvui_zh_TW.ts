<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari 由 Norvast Technology Co., Ltd. 開發。</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. 保留所有權利。</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>產品版本：</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../standin/KelvBenchmarkLite.cpp" line="23"/>
        <source>Running the benchmark...</source>
        <translation>正在執行效能測試...</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidget</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="103"/>
        <source>Layer Mask</source>
        <translation>圖層遮色片</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidgetClass</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="53"/>
        <source>Channels</source>
        <translation>色版</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="58"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="59"/>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="60"/>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="61"/>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
</context>
<context>
    <name>KelvColorPicker</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="131"/>
        <source>Select Foreground Color</source>
        <translation>選擇前景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="137"/>
        <source>Select Background Color</source>
        <translation>選擇背景色</translation>
    </message>
</context>
<context>
    <name>KelvColorPickerClass</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="111"/>
        <source>KelvColorPicker</source>
        <translation>KelvColorPicker</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="113"/>
        <source>Foreground Color</source>
        <translation>前景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="115"/>
        <source>ColorPicker</source>
        <translation>ColorPicker</translation>
    </message>
</context>
<context>
    <name>KelvGpuVerifier</name>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="102"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="109"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>您的系統有 NVIDIA 顯示卡，但未啟用。請在 NVIDIA 控制面板中設定 Kelvari 使用 NVIDIA 顯示卡以獲得更好的效能。參見線上說明：</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>您的系統有 AMD/ATI 顯示卡，但未啟用。請啟用它以獲得更好的效能。參見線上說明：</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari 需要 OpenGL 2.0 或更高版本，您的系統不支援。</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari 需要 OpenGL 著色語言 1.2 或更高版本，您的版本是 </translation>
    </message>
</context>
<context>
    <name>KelvHistogramWindowWidgetClass</name>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="90"/>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="92"/>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="91"/>
        <source>Bar Mode</source>
        <translation>長條圖</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="93"/>
        <source>Channel:</source>
        <translation>色版：</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="94"/>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="95"/>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="96"/>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="97"/>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="98"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="99"/>
        <source>Luminosity</source>
        <translation>明度</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="123"/>
        <source> Bar Mode </source>
        <translation> 長條圖 </translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="124"/>
        <source> Plot Mode </source>
        <translation> 曲線圖 </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>當機報告</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>很抱歉</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari 遇到問題並已當機。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>為幫助我們診斷並修正問題，您可以向我們傳送當機報告。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>您可以在此加入說明。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>按一下「確定」傳送此當機報告。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="79"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvLayerAddWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="69"/>
        <source>Add a Layer</source>
        <translation>新增圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="76"/>
        <source>default name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="78"/>
        <source>Layer Name:</source>
        <translation>圖層名稱：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="82"/>
        <source>Layer Size</source>
        <translation>圖層大小</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="90"/>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="93"/>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="99"/>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="96"/>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="105"/>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="106"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="109"/>
        <source>Initial Contents:</source>
        <translation>初始內容：</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="118"/>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="120"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="173"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="174"/>
        <source>The layer&apos;s width and height must be whole numbers from 1 up to the document&apos;s size.</source>
        <translation>圖層的寬度和高度必須是 1 到文件尺寸之間的整數。</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidget</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="227"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="228"/>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="229"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="230"/>
        <source>Pixelate Text Layer</source>
        <translation>點陣化文字圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="231"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="232"/>
        <source>Create Layer Mask</source>
        <translation>建立圖層遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="233"/>
        <source>Remove Layer Mask</source>
        <translation>移除圖層遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="296"/>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="459"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="460"/>
        <source>Do you really want to delete current layer?</source>
        <translation>確定要刪除目前圖層嗎？</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="461"/>
        <source>Press Yes to delete it, or No to cancel this operation</source>
        <translation>按「是」刪除，按「否」取消此操作</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="487"/>
        <source>copy</source>
        <translation>副本</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>You should open/new a document before create a new layer.</source>
        <translation>建立新圖層之前，請先開啟或新增一個文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="600"/>
        <location filename="../shell/KelvLayersWidget.cpp" line="626"/>
        <source>default name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="627"/>
        <source>layer</source>
        <translation>圖層</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="154"/>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="162"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="171"/>
        <source>Blending</source>
        <translation>混合模式</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="190"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="191"/>
        <source>Mask</source>
        <translation>遮色片</translation>
    </message>
</context>
<context>
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>開啟最近的檔案</translation>
    </message>
</context>
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../standin/KelvPictureWall.cpp" line="29"/>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="207"/>
        <source>Delete this color: </source>
        <translation>刪除此顏色：</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="208"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
        <source>The swatches could not be saved to %1.</source>
        <translation>無法將色票儲存至 %1。</translation>
    </message>
</context>
<context>
    <name>KelvTipsBuilder</name>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="46"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Kelvari 會在這裡顯示目前工具的提示。</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="51"/>
        <source>Show when start Kelvari</source>
        <translation>啟動 Kelvari 時顯示</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="54"/>
        <source>Close (F4)</source>
        <translation>關閉 (F4)</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="37"/>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>KelvToolBarBuilder</name>
    <message>
        <location filename="../shell/KelvToolBarBuilder.cpp" line="140"/>
        <source>Hot Key: </source>
        <translation>快速鍵: </translation>
    </message>
</context>
<context>
    <name>KelvToolTreeWidget</name>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="87"/>
        <source>Tool Widget</source>
        <translation>工具</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="137"/>
        <source>Swatch</source>
        <translation>色票</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="139"/>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="161"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="179"/>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="181"/>
        <source>Channels</source>
        <translation>色版</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="197"/>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="199"/>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="202"/>
        <source>Create Layer Mask</source>
        <translation>建立圖層遮色片</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="205"/>
        <source>Delete Layer</source>
        <translation>刪除圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="207"/>
        <source>New Layer</source>
        <translation>新增圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="206"/>
        <source>Failed to load %1</source>
        <translation>無法載入 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="287"/>
        <source> is not a Kelvari document.</source>
        <translation> 不是 Kelvari 文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="289"/>
        <source> is saved by higher version of Kelvari, please update your Kelvari to open this document.</source>
        <translation> 由更高版本的 Kelvari 儲存，請更新 Kelvari 後再開啟此文件。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="291"/>
        <source> is not a  valid kvd file.</source>
        <translation> 不是有效的 kvd 檔案。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="371"/>
        <source>Color Effects</source>
        <translation>色彩特效</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="379"/>
        <source>Open an image, or a .kvd document</source>
        <translation>開啟影像或 .kvd 文件</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Reload this file? 
</source>
        <translation>重新載入此檔案？
</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIServices.cpp" line="57"/>
        <source>Untitled Document</source>
        <translation>未命名文件</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>圖片牆</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>可用顯示記憶體:%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>畫布資訊</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>滑鼠位置</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>畫布: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, 縮放: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="219"/>
        <source>layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="107"/>
        <source>ToolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="196"/>
        <source>Batch</source>
        <translation>批次處理</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="190"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>歡迎加入QQ群: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="192"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari 論壇: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="193"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>滑鼠&lt;font color=#ff6600&gt;滾輪&lt;/font&gt;可&lt;font color=#ff6600&gt;放大&lt;/font&gt;或縮小畫布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="194"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>按住&lt;font color=#ff6600&gt;滑鼠右鍵&lt;/font&gt;可&lt;font color=#ff6600&gt;移動&lt;/font&gt;畫布。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="195"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;雙擊畫布&lt;/font&gt;可&lt;font color=#ff6600&gt;縮放到 100%&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="196"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + 雙擊畫布&lt;/font&gt;可&lt;font color=#ff6600&gt;符合螢幕&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="198"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>從&lt;font color=#ff6600&gt;圖片牆&lt;/font&gt;拖曳圖片即可開啟。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="237"/>
        <source>Tips: </source>
        <translation>提示: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Update Checker</source>
        <translation>更新檢查</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Current version is already the newest one!</source>
        <translation>目前版本已經是最新版本！</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <source>This document has been modified. Save it? </source>
        <translation>此文件已修改。是否儲存？</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <source>You are in batch processing mode, quit anyway?</source>
        <translation>正在批次處理模式中，仍要結束嗎？</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <location filename="../shell/KelvUIOpen.cpp" line="212"/>
        <location filename="../shell/KelvUIOpen.cpp" line="293"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <source>Cannot write the settings to %1 and %2.</source>
        <translation>無法將設定寫入 %1 和 %2。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="408"/>
        <source>Benchmark</source>
        <translation>效能測試</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="439"/>
        <source>Realtime processing demo</source>
        <translation>即時處理示範</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="440"/>
        <source>Drag a rectangular area and double click left button.
Please note that this feature can only be used for demonstration.
Ctrl+Shift+Q to quit demo!</source>
        <translation>拖曳出一個矩形區域，然後按兩下左鍵。
請注意，此功能僅供示範。
按 Ctrl+Shift+Q 結束示範！</translation>
    </message>
</context>
<context>
    <name>KelvWelcomeScreen</name>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="45"/>
        <source>Welcome Screen</source>
        <translation>歡迎畫面</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="50"/>
        <source>Open an image</source>
        <translation>開啟影像</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="51"/>
        <source>Create an image</source>
        <translation>新增影像</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="53"/>
        <source>Get started in 1 minute</source>
        <translation>1 分鐘快速上手</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="54"/>
        <source>Document</source>
        <translation>說明文件</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="55"/>
        <source>Online tutorials</source>
        <translation>線上教學</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="58"/>
        <source>Show this dialog when start</source>
        <translation>啟動時顯示此對話方塊</translation>
    </message>
</context>
<context>
    <name>KelvXmlFileReader</name>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Parsing error for file %1</source>
        <translation>剖析檔案 %1 時發生錯誤</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="94"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="95"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari 正在執行，請在 Kelvari 中開啟此檔案。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading style...</source>
        <translation>正在載入樣式...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="188"/>
        <source>Checking update...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="191"/>
        <source>Checking OpenGL availability...</source>
        <translation>正在檢查 OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="195"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>正在載入介面和工具...</translation>
    </message>
</context>
</TS>
