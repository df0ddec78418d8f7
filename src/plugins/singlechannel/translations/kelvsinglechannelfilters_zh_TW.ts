<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvChannelInvert</name>
    <message>
        <source>Invert the Mask</source>
        <translation>反相遮色片</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurves</name>
    <message>
        <source>Apply curves to mask</source>
        <translation>對遮色片套用曲線</translation>
    </message>
</context>
<context>
    <name>KelvChannelLevels</name>
    <message>
        <source>Apply levels to mask</source>
        <translation>對遮色片套用色階</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>曲線設定</translation>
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
    <name>KelvChannelLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>色階設定</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>預設:</translation>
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
<context>
    <name>KelvChannelLevelsWidget</name>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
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
        <source>An integer between %1 and %2 is required.
Closest value is inserted.</source>
        <translation>需要 %1 到 %2 之間的整數。
已插入最接近的值。</translation>
    </message>
</context>
</TS>
