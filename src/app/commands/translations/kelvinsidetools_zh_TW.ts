<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvFeedBackWidgetClass</name>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="43"/>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="47"/>
        <source>Your feedback is very important for us to improve Kelvari.</source>
        <translation>您的意見對我們改進 Kelvari 非常重要。</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="58"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="61"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvImageOptionJPEGClass</name>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="66"/>
        <source>JPEG Image Option</source>
        <translation>JPEG 影像選項</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="71"/>
        <source>Quality setting</source>
        <translation>品質設定</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="83"/>
        <source>Low/Small</source>
        <translation>低/小</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="86"/>
        <source>High/Large</source>
        <translation>高/大</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="89"/>
        <source>Calculate file size</source>
        <translation>計算檔案大小</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="100"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="104"/>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="109"/>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="111"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolImageSizeWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="57"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="136"/>
        <source>Bicubic</source>
        <translation>雙立方</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="68"/>
        <source>Image Size</source>
        <translation>影像大小</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="73"/>
        <source>Pixel Dimensions</source>
        <translation>像素尺寸</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="78"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="80"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="259"/>
        <source>Px</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="82"/>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="84"/>
        <source>Percents</source>
        <translation>百分比</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="88"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="117"/>
        <source>Width:</source>
        <translation>寬度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="94"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="122"/>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="100"/>
        <source>Document Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="102"/>
        <source>percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="103"/>
        <source>inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="104"/>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="105"/>
        <source>mm</source>
        <translation>公釐</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="112"/>
        <source>pixels/inch</source>
        <translation>像素/英吋</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="113"/>
        <source>pixels/cm</source>
        <translation>像素/公分</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="127"/>
        <source>Resolution:</source>
        <translation>解析度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="134"/>
        <source>Nearest</source>
        <translation>最近鄰</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="135"/>
        <source>Bilinear</source>
        <translation>雙線性</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="137"/>
        <source>Catmull-Rom</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="138"/>
        <source>Lanczos3</source>
        <translation>Lanczos3</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="139"/>
        <source>Lanczos4</source>
        <translation>Lanczos4</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="142"/>
        <source>Resampling Algorithm:</source>
        <translation>重新取樣演算法:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="147"/>
        <source>Constrain Proportions</source>
        <translation>強制比例</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="152"/>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="154"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="429"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="437"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="430"/>
        <source>Width should be 4 to %1 pixels, height should be 4 to %2 pixels</source>
        <translation>寬度應為 4 到 %1 像素，高度應為 4 到 %2 像素</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="438"/>
        <source>Resizing to more than %1 pixels is not supported!</source>
        <translation>不支援將大小調整到超過 %1 像素！</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNew</name>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>Alert</source>
        <translation>提示</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>This document has been modified. Save it?</source>
        <translation>此文件已修改，是否儲存？</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="106"/>
        <source>layer</source>
        <translation>圖層</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNewWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="102"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="107"/>
        <source>A number between %1 and %2 is required. Closest value inserted.</source>
        <translation>需要介於 %1 和 %2 之間的數值，已填入最接近的值。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="109"/>
        <source>An interger between %1 and %2 is required. Closest value inserted.</source>
        <translation>需要介於 %1 和 %2 之間的整數，已填入最接近的值。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="130"/>
        <source>New Image</source>
        <translation>新增影像</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="134"/>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="137"/>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="139"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="145"/>
        <source>Canvas Setting</source>
        <translation>畫布設定</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="148"/>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="149"/>
        <source>inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="150"/>
        <source>cm</source>
        <translation>公分</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="151"/>
        <source>mm</source>
        <translation>公釐</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="159"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="432"/>
        <source>pixels/inch</source>
        <translation>像素/英吋</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="160"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="434"/>
        <source>pixels/cm</source>
        <translation>像素/公分</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="163"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="164"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="441"/>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="168"/>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="170"/>
        <source>Width:</source>
        <translation>寬度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="173"/>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="176"/>
        <source>Resolution:</source>
        <translation>解析度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="179"/>
        <source>Background Contents:</source>
        <translation>背景內容:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="183"/>
        <source>Name:</source>
        <translation>名稱:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="185"/>
        <source>Preset:</source>
        <translation>預設:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="238"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="244"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="239"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="245"/>
        <source>Parsing error for file %1</source>
        <translation>解析檔案 %1 時發生錯誤</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="254"/>
        <source>Clipboard</source>
        <translation>剪貼簿</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSave</name>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="94"/>
        <source>Kelvari Document</source>
        <translation>Kelvari 文件</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="118"/>
        <source>Untitled Document</source>
        <translation>未命名文件</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="153"/>
        <source>Save image</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compression Option</source>
        <translation>壓縮選項</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compress this tiff image using LZW (lossless compression method) ? </source>
        <translation>是否使用 LZW（無失真壓縮）壓縮此 TIFF 影像？</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Failed to save %1, please check the folder and the free disk space.</source>
        <translation>無法儲存 %1，請檢查資料夾和磁碟剩餘空間。</translation>
    </message>
    <message>
        <source>%1 was damaged and incomplete when it was opened: this document holds only the part that could be read. Replace the file with it?</source>
        <translation>%1 在開啟時已損壞且不完整：此文件只包含能夠讀取的部分。要用它取代該檔案嗎？</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>圖片已損壞</translation>
    </message>
    <message>
        <source>%1 was not saved: the name has no file type. Please end it with a type such as .jpg or .kvd, or choose a type in the save dialog.</source>
        <translation>%1 未儲存：名稱沒有檔案類型。請以 .jpg 或 .kvd 等類型結尾，或在儲存對話方塊中選擇類型。</translation>
    </message>
    <message>
        <source>%1 was not saved: Kelvari cannot write files of the type &quot;%2&quot;. Please choose a type in the save dialog.</source>
        <translation>%1 未儲存：Kelvari 無法寫入「%2」類型的檔案。請在儲存對話方塊中選擇類型。</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSaveAsPdf</name>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PostScript Document</source>
        <translation>另存為 PostScript 文件</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PDF Document</source>
        <translation>另存為 PDF 文件</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>PostScript Document</source>
        <translation>PostScript 文件</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Cannot write the file %1.</source>
        <translation>無法寫入檔案 %1。</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSelectionFeather</name>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Feathering Radius</source>
        <translation>羽化半徑</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Please input the radius:</source>
        <translation>請輸入半徑：</translation>
    </message>
</context>
<context>
    <name>KelvInsideTools</name>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="26"/>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="67"/>
        <location filename="../KelvInsideToolPaste.cpp" line="77"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="39"/>
        <source>Text layer not supported. Please choose an image layer on the layer manager.</source>
        <translation>不支援文字圖層，請在圖層管理器中選擇影像圖層。</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="48"/>
        <source>You have to make a selection before this operation.</source>
        <translation>執行此操作前必須先建立選取範圍。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="55"/>
        <source>Open an image as a new layer</source>
        <translation>將影像以新圖層開啟</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="68"/>
        <source>Failed to load </source>
        <translation>無法載入 </translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="70"/>
        <source>, unknown image format, please check it.</source>
        <translation>，影像格式未知，請檢查。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="78"/>
        <source>The picture on the clipboard is too large: at most %1 x %2 pixels and %3 pixels in all can be pasted.</source>
        <translation>剪貼簿中的圖片太大：最多只能貼上 %1 x %2 像素、總計 %3 像素。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="94"/>
        <source>layer</source>
        <translation>圖層</translation>
    </message>
</context>
<context>
    <name>KelvInsidetoolFeedback</name>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="69"/>
        <source>Failed to connect to network, please check your network connection</source>
        <translation>無法連線至網路，請檢查您的網路連線</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Thank you</source>
        <translation>謝謝</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Your feedback has been submitted to our database. Thank you!</source>
        <translation>您的意見已提交到我們的資料庫，謝謝！</translation>
    </message>
</context>
</TS>
