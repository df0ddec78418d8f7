<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>明るさとコントラストの調整</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>明るさ・コントラストの設定</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>コントラスト:</translation>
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
</TS>
