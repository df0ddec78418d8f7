<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../KelvPictureWall.cpp" line="122"/>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Fail to load </source>
        <translation>無法載入 </translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>, unknown image format, please check it.</source>
        <translation>，影像格式未知，請檢查。</translation>
    </message>
</context>
<context>
    <name>KelvPictureWallScene</name>
    <message>
        <location filename="../KelvPictureWallScene.cpp" line="66"/>
        <source>Open as a new layer</source>
        <translation>以新圖層開啟</translation>
    </message>
</context>
</TS>
