<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>렌즈 왜곡 보정</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>렌즈 설정</translation>
    </message>
    <message>
        <source>Remove Distortion</source>
        <translation>왜곡 제거</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolOffset</name>
    <message>
        <source>Add an Offset to the image</source>
        <translation>이미지 이동</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>오프셋 설정</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>둘러싸기</translation>
    </message>
    <message>
        <source>Clamp</source>
        <translation>가장자리 반복</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolPToR</name>
    <message>
        <source>polar coordinate system to rectangular coordinate system</source>
        <translation>극좌표에서 직교 좌표로</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>원근 왜곡 보정</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>원근 설정</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>세로 원근</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>가로 원근</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolPinch</name>
    <message>
        <source>Pinch distortion</source>
        <translation>핀치 왜곡</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>핀치 설정</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>양</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
</TS>
