<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>확산</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>확산 설정</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>밝게</translation>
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
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>엠보스</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>엠보스 설정</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>양</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>거리</translation>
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
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>모자이크</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>모자이크 설정</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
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
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>동작 흐림 효과</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>동작 흐림 효과 설정</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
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
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>가장자리 감지</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>스테인드글라스</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>스테인드글라스 설정</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>셀 크기</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>테두리 두께</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>테두리 색</translation>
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
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>클래식 액자</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>클래식 액자 설정</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>확대/회전 흐림 효과, 상자 안의 그림을 끌어 흐림 중심을 옮깁니다</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>방사형 흐림 효과 설정</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>표면 흐림 효과</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>표면 흐림 효과 설정</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>텍스처 액자</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>텍스처 액자</translation>
    </message>
</context>
</TS>
