<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../KelvPictureWall.cpp" line="122"/>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>Fail to load </source>
        <translation>불러오기 실패: </translation>
    </message>
    <message>
        <location filename="../KelvPictureWall.cpp" line="268"/>
        <source>, unknown image format, please check it.</source>
        <translation> (알 수 없는 이미지 형식입니다. 확인해 주세요.)</translation>
    </message>
</context>
<context>
    <name>KelvPictureWallScene</name>
    <message>
        <location filename="../KelvPictureWallScene.cpp" line="66"/>
        <source>Open as a new layer</source>
        <translation>새 레이어로 열기</translation>
    </message>
</context>
</TS>
