<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvChannelInvert</name>
    <message>
        <source>Invert the Mask</source>
        <translation>マスクを反転</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurves</name>
    <message>
        <source>Apply curves to mask</source>
        <translation>マスクにトーンカーブを適用</translation>
    </message>
</context>
<context>
    <name>KelvChannelLevels</name>
    <message>
        <source>Apply levels to mask</source>
        <translation>マスクにレベル補正を適用</translation>
    </message>
</context>
<context>
    <name>KelvChannelCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>トーンカーブの設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvChannelLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>レベル補正の設定</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>入力レベル:</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>出力レベル:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>レッド</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>An integer between %1 and %2 is required.
Closest value is inserted.</source>
        <translation>%1 から %2 までの整数を指定してください。
最も近い値が入力されました。</translation>
    </message>
</context>
</TS>
