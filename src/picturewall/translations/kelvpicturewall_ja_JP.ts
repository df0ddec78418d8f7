<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../KelvPictureWall.cpp" line="122"/>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Fail to load </source>
        <translation>読み込めません: </translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>, unknown image format, please check it.</source>
        <translation>（不明な画像形式です。確認してください）</translation>
    </message>
</context>
<context>
    <name>KelvPictureWallScene</name>
    <message>
        <location filename="../KelvPictureWallScene.cpp" line="66"/>
        <source>Open as a new layer</source>
        <translation>新規レイヤーとして開く</translation>
    </message>
</context>
</TS>
