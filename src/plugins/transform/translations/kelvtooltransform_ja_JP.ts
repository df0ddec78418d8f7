<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvToolRotate</name>
    <message>
        <source>Do you want to apply the rotation?</source>
        <translation>回転を適用しますか？</translation>
    </message>
</context>
<context>
    <name>KelvToolTransform</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>This tool doesn't support text layer, please choose an image layer on the layer manager.</source>
        <translation>このツールはテキストレイヤーに対応していません。レイヤーマネージャーで画像レイヤーを選択してください。</translation>
    </message>
    <message>
        <source>Transformed out of canvas</source>
        <translation>キャンバスの外に変形されました</translation>
    </message>
    <message>
        <source>Do you want to apply the transformation?</source>
        <translation>変形を適用しますか？</translation>
    </message>
</context>
<context>
    <name>KelvTransformSupport</name>
    <message>
        <source>Alert</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Press Yes to apply, or No to cancel this operation</source>
        <translation>適用するには「はい」、取り消すには「いいえ」を押してください</translation>
    </message>
</context>
<context>
    <name>KelvToolRotateWidgetClass</name>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvToolTransformWidgetClass</name>
    <message>
        <source>KelvToolTransformWidget</source>
        <translation>KelvToolTransformWidget</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
