<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>请重新启动 Kelvari 以应用语言设置。</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>交互设置</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方图</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>实时更新直方图。</translation>
    </message>
    <message>
        <source>Pixel Sampling (5,000 to 1,000,000):</source>
        <translation>像素采样（5,000 到 1,000,000）：</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>拖动画布时启用阻尼效果。</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>阻尼系数（0 到 100）：</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>性能设置</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>图像尺寸限制</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>宽度限制：</translation>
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
        <translation>像素数限制</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> 百万像素</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 设置</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>打开 Raw 文件时直接载入 Kelvari</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari 设置</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>交互设置</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>性能设置</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 设置</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>界面设置</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>主题设置</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>主题设置</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>（需要重启）</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>界面设置</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Kelvari 启动后自动显示提示。</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>启动 Kelvari 时显示欢迎界面。</translation>
    </message>
</context>
</TS>