<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>한 번 흐리게</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlur</name>
    <message>
        <source>Gaussian blur filter</source>
        <translation>가우시안 흐림 효과</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurWidgetClass</name>
    <message>
        <source>Gaussian Blur Settings</source>
        <translation>가우시안 흐림 효과 설정</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPass</name>
    <message>
        <source>High pass filter</source>
        <translation>하이 패스</translation>
    </message>
</context>
<context>
    <name>KelvToolHighPassWidgetClass</name>
    <message>
        <source>High Pass Settings</source>
        <translation>하이 패스 설정</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>한 번 선명하게</translation>
    </message>
</context>
<context>
    <name>KelvToolUSM</name>
    <message>
        <source>Unsharpen-mask Sharpen</source>
        <translation>언샤프 마스크</translation>
    </message>
</context>
<context>
    <name>KelvToolUSMWidgetClass</name>
    <message>
        <source>USM Settings</source>
        <translation>언샤프 마스크 설정</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>양:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>한계값:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>레벨</translation>
    </message>
</context>
</TS>
