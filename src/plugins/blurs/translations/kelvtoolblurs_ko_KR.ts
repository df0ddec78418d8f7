<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolAddNoise</name>
    <message>
        <source>Add gaussian or white noise to a layer</source>
        <translation>레이어에 가우시안 또는 백색 노이즈 추가</translation>
    </message>
</context>
<context>
    <name>KelvToolAddNoiseWidgetClass</name>
    <message>
        <source>Add Noise Settings</source>
        <translation>노이즈 추가 설정</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>분포</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>균일</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>가우시안</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>단색</translation>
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
    <name>KelvToolKNN</name>
    <message>
        <source>Apply K-Nearet Neibors denoisng</source>
        <translation>K-최근접 이웃(KNN) 노이즈 제거 적용</translation>
    </message>
</context>
<context>
    <name>KelvToolKNNWidgetClass</name>
    <message>
        <source>KNN Settings</source>
        <translation>KNN 설정</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>혼합</translation>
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
    <name>KelvToolLuminanceDenoise</name>
    <message>
        <source>Luminance Denoising</source>
        <translation>휘도 노이즈 제거</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolLuminanceDenoiseWidgetClass</name>
    <message>
        <source>Luminance Denoise Settings</source>
        <translation>휘도 노이즈 제거 설정</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Edge Tolerance:</source>
        <translation>가장자리 허용치:</translation>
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
    <name>KelvToolMedian</name>
    <message>
        <source>Median filter</source>
        <translation>중간값</translation>
    </message>
</context>
<context>
    <name>KelvToolMedianWidgetClass</name>
    <message>
        <source>Median Settings</source>
        <translation>중간값 설정</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Luma</source>
        <translation>휘도</translation>
    </message>
    <message>
        <source>Chroma</source>
        <translation>색차</translation>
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
    <name>KelvToolNLM</name>
    <message>
        <source>Apply Non-Local Mean denoisng</source>
        <translation>비국소 평균(NLM) 노이즈 제거 적용</translation>
    </message>
</context>
<context>
    <name>KelvToolNLMWidgetClass</name>
    <message>
        <source>NLM Settings</source>
        <translation>NLM 설정</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Lerp</source>
        <translation>혼합</translation>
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
    <name>KelvToolPainting</name>
    <message>
        <source>Oil Painting style</source>
        <translation>유화 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintingWidgetClass</name>
    <message>
        <source>Oil Painting Settings</source>
        <translation>유화 설정</translation>
    </message>
    <message>
        <source>Sampling</source>
        <translation>샘플링</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>레벨 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>레벨 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>레벨 3</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반경</translation>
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
    <message>
        <source>Border Width</source>
        <translation>테두리 너비</translation>
    </message>
    <message>
        <source>Inner Edge</source>
        <translation>안쪽 가장자리</translation>
    </message>
    <message>
        <source>Outer Edge</source>
        <translation>바깥쪽 가장자리</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>테두리 색</translation>
    </message>
    <message>
        <source>Inner Edge Color</source>
        <translation>안쪽 가장자리 색</translation>
    </message>
    <message>
        <source>Outer Edge Color</source>
        <translation>바깥쪽 가장자리 색</translation>
    </message>
    <message>
        <source>Stereoeffect</source>
        <translation>입체 효과</translation>
    </message>
    <message>
        <source>Light Angle</source>
        <translation>조명 각도</translation>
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
    <message>
        <source>Amount:</source>
        <translation>양:</translation>
    </message>
    <message>
        <source>Blur method:</source>
        <translation>방법:</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>품질:</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>초안</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>최상</translation>
    </message>
    <message>
        <source>Blur center</source>
        <translation>흐림 효과 중심</translation>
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
    <message>
        <source>Radius</source>
        <translation>반경</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>임계값</translation>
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
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>텍스처 액자</translation>
    </message>
    <message>
        <source>The frame texture of %1 x %2 pixels is too large.</source>
        <translation>%1 x %2 픽셀의 액자 텍스처가 너무 큽니다.</translation>
    </message>
    <message>
        <source>The frame texture is not a picture.</source>
        <translation>액자 텍스처가 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>텍스처 액자</translation>
    </message>
    <message>
        <source>Borders:</source>
        <translation>테두리:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>왼쪽:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Riht:</source>
        <translation>오른쪽:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>위:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>아래:</translation>
    </message>
    <message>
        <source>Tab 1</source>
        <translation>탭 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>탭 2</translation>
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
