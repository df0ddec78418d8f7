<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>亮度和對比度調整</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>亮度/對比度設定</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>亮度:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>對比度:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolInvert</name>
    <message>
        <source>Invert the color</source>
        <translation>反轉顏色</translation>
    </message>
</context>
<context>
    <name>KelvToolLevels</name>
    <message>
        <source>Levels adjustment</source>
        <translation>色階調整</translation>
    </message>
</context>
<context>
    <name>KelvToolLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>色階設定</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>色版:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>輸入色階:</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>輸出色階:</translation>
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
</TS>
