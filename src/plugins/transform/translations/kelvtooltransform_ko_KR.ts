<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolRotate</name>
    <message>
        <source>Do you want to apply the rotation?</source>
        <translation>회전을 적용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KelvToolTransform</name>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>This tool doesn't support text layer, please choose an image layer on the layer manager.</source>
        <translation>이 도구는 텍스트 레이어를 지원하지 않습니다. 레이어 관리자에서 이미지 레이어를 선택하십시오.</translation>
    </message>
    <message>
        <source>Transformed out of canvas</source>
        <translation>캔버스 밖으로 변형되었습니다</translation>
    </message>
    <message>
        <source>Do you want to apply the transformation?</source>
        <translation>변형을 적용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KelvTransformSupport</name>
    <message>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Press Yes to apply, or No to cancel this operation</source>
        <translation>적용하려면 예를, 취소하려면 아니요를 누르십시오</translation>
    </message>
</context>
<context>
    <name>KelvToolRotateWidgetClass</name>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>도</translation>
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
    <name>KelvToolTransformWidgetClass</name>
    <message>
        <source>KelvToolTransformWidget</source>
        <translation>KelvToolTransformWidget</translation>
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
</TS>
