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
</TS>
