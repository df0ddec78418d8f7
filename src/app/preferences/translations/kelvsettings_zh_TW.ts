<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>請重新啟動 Kelvari 以套用語言設定。</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>互動設定</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>色階分佈圖</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>即時更新色階分佈圖。</translation>
    </message>
    <message>
        <source>Pixel Sampling (5,000 to 1,000,000):</source>
        <translation>像素取樣（5,000 到 1,000,000）：</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>畫布</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>拖曳畫布時啟用阻尼效果。</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>阻尼係數（0 到 100）：</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>效能設定</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>影像尺寸限制</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>寬度限制：</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>高度限制</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>像素數限制</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> 百萬像素</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 設定</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>開啟 Raw 檔案時直接載入 Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari 設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>互動設定</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>效能設定</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 設定</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>介面設定</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>主題設定</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>主題設定</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>（需要重新啟動）</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>介面設定</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Kelvari 啟動後自動顯示提示。</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>啟動 Kelvari 時顯示歡迎畫面。</translation>
    </message>
</context>
</TS>