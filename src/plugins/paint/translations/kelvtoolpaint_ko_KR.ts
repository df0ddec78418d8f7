<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvBrushPainter</name>
    <message>
        <source>Normal</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>디졸브</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>소프트 라이트</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Shift + 휠로 브러시 반경을 변경합니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>이 도구는 텍스트 레이어를 지원하지 않습니다. 레이어 관리자에서 이미지 레이어를 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>KelvBrushPicker</name>
    <message>
        <source>Brush:</source>
        <translation>브러시:</translation>
    </message>
</context>
<context>
    <name>KelvBrushSelectorClass</name>
    <message>
        <source>Hardness:</source>
        <translation>경도:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>KelvToolBrushWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>모드:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>불투명도:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>지름:</translation>
    </message>
</context>
</TS>
