<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_TW">
<context>
    <name>FinishPage</name>
    <message>
        <source>Finished!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>Thank you, you have finished the basic learning for Kelvari!</source>
        <translation>謝謝，您已完成 Kelvari 的基礎學習！</translation>
    </message>
    <message>
        <source>Please remind these shortkeys: &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;Wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;Zoom&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;Right Button&lt;/font&gt; to Move&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;Radius&lt;/font&gt; for painting tools&lt;br&gt; &lt;font color='#aa0088'&gt;Alt+Wheel&lt;/font&gt; to change &lt;font color='#aa0088'&gt;hardness&lt;/font&gt; of round brushes&lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; or &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; can activate &lt;font color='#aa0088'&gt;Add&lt;/font&gt; or &lt;font color='#aa0088'&gt;Substract&lt;/font&gt; mode for selections&lt;br&gt; F1 to view the quickguide for Kelvari.</source>
        <translation>請記住這些快速鍵： &lt;br&gt;&lt;br&gt;&lt;font color='#aa0088'&gt;滾輪&lt;/font&gt; &lt;font color='#aa0088'&gt;縮放&lt;/font&gt;&lt;br&gt; &lt;font color='#aa0088'&gt;右鍵&lt;/font&gt; 移動&lt;br&gt; &lt;font color='#aa0088'&gt;Shift+滾輪&lt;/font&gt; 改變繪畫工具的&lt;font color='#aa0088'&gt;半徑&lt;/font&gt; &lt;br&gt; &lt;font color='#aa0088'&gt;Alt+滾輪&lt;/font&gt; 改變圓形筆刷的&lt;font color='#aa0088'&gt;硬度&lt;/font&gt; &lt;br&gt; &lt;font color='#aa0088'&gt;Ctrl&lt;/font&gt; 或 &lt;font color='#aa0088'&gt;Alt&lt;/font&gt; 可啟用選取範圍的&lt;font color='#aa0088'&gt;增加&lt;/font&gt;或&lt;font color='#aa0088'&gt;減去&lt;/font&gt;模式&lt;br&gt; F1 檢視 Kelvari 快速指南。</translation>
    </message>
</context>
<context>
    <name>IntroPage</name>
    <message>
        <source>First run wizard.</source>
        <translation>首次執行精靈。</translation>
    </message>
    <message>
        <source>This is the first time you run Kelvari, please spend several minutes to become familiar with it.</source>
        <translation>這是您第一次執行 Kelvari，請花幾分鐘熟悉一下。</translation>
    </message>
    <message>
        <source>Follow these steps, you will learn how to open an image, how to use wheel to zoom in or zoom out the canvas, and use right button to drag the canvas, and so on. Please click next to go on.</source>
        <translation>按照這些步驟，您將學會如何開啟影像、用滾輪放大或縮小畫布、用右鍵拖曳畫布等。請按下一步繼續。</translation>
    </message>
</context>
<context>
    <name>KelvWizard</name>
    <message>
        <source>Getting started with Kelvari!</source>
        <translation>Kelvari 入門！</translation>
    </message>
</context>
<context>
    <name>OpenPage</name>
    <message>
        <source>Open an image to continue.</source>
        <translation>開啟一張影像以繼續。</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt; or menu [file-&gt;open] to open an image.</source>
        <translation>使用&lt;font color='#aa0088'&gt;圖片牆&lt;/font&gt;或選單 [檔案-&gt;開啟] 開啟影像。</translation>
    </message>
    <message>
        <source>To open an image, click the menu: [file-&gt;open], or double click or drag a picture on the &lt;font color='#aa0088'&gt;picture wall&lt;/font&gt;. After you open an image, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>按一下選單 [檔案-&gt;開啟]，或在&lt;font color='#aa0088'&gt;圖片牆&lt;/font&gt;上按兩下或拖曳圖片來開啟影像。開啟影像後，&lt;strong&gt;下一步&lt;/strong&gt;按鈕將可使用。</translation>
    </message>
</context>
<context>
    <name>RightMouseButtonPage</name>
    <message>
        <source>Move the canvas to continue</source>
        <translation>移動畫布以繼續</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;right button&lt;/font&gt; to &lt;font color='#aa0088'&gt;drag&lt;/font&gt; the canvas</source>
        <translation>使用&lt;font color='#aa0088'&gt;右鍵&lt;/font&gt;來&lt;font color='#aa0088'&gt;拖曳&lt;/font&gt;畫布</translation>
    </message>
    <message>
        <source>Move the mouse to the canvas, press down right button, and then move the mouse. After you drag the canvas use right button, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>將滑鼠移到畫布上，按住右鍵並移動滑鼠。用右鍵拖曳畫布後，&lt;strong&gt;下一步&lt;/strong&gt;按鈕將可使用。</translation>
    </message>
    <message>
        <source>Press down right button
to drag the canvas</source>
        <translation>按住右鍵
拖曳畫布</translation>
    </message>
    <message>
        <source>Right Button</source>
        <translation>右鍵</translation>
    </message>
</context>
<context>
    <name>RightSidebarPage</name>
    <message>
        <source>Choose Filters to continue</source>
        <translation>選擇濾鏡以繼續</translation>
    </message>
    <message>
        <source>Click an item to activate a filter.</source>
        <translation>按一下項目以啟用濾鏡。</translation>
    </message>
    <message>
        <source>Click the &lt;font color='#aa0088'&gt;tab on right side bar&lt;/font&gt;, and then click an item to activate a filter. After you click a tab button on the sidebar, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation>按一下&lt;font color='#aa0088'&gt;右側邊欄的標籤&lt;/font&gt;，然後按一下項目以啟用濾鏡。按一下側邊欄的標籤後，&lt;strong&gt;下一步&lt;/strong&gt;按鈕將可使用。</translation>
    </message>
</context>
<context>
    <name>ZoomPage</name>
    <message>
        <source>Zoom in/out the canvas to continue</source>
        <translation>放大或縮小畫布以繼續</translation>
    </message>
    <message>
        <source>Use &lt;font color='#aa0088'&gt;mouse wheel&lt;/font&gt; to &lt;font color='#aa0088'&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>使用&lt;font color='#aa0088'&gt;滑鼠滾輪&lt;/font&gt;來&lt;font color='#aa0088'&gt;放大&lt;/font&gt;或縮小畫布。</translation>
    </message>
    <message>
        <source> Move the mouse to the canvas, and wheel the mouse. After you wheel on the canvas, the &lt;strong&gt;next&lt;/strong&gt; button will be enabled.</source>
        <translation> 將滑鼠移到畫布上並轉動滾輪。轉動後，&lt;strong&gt;下一步&lt;/strong&gt;按鈕將可使用。</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>滾輪</translation>
    </message>
</context>
</TS>