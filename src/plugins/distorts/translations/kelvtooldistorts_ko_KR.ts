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
<context>
    <name>KelvToolRToP</name>
    <message>
        <source>rectangular coordinate system to polar coordinate system</source>
        <translation>직교 좌표에서 극좌표로</translation>
    </message>
</context>
<context>
    <name>KelvToolRipple</name>
    <message>
        <source>Ripple distortion</source>
        <translation>물결 왜곡</translation>
    </message>
</context>
<context>
    <name>KelvToolRippleWidgetClass</name>
    <message>
        <source>Ripple Settings</source>
        <translation>물결 설정</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>굴절</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>감쇠</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>각도 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>각도 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>휘도</translation>
    </message>
    <message>
        <source>Ripple center</source>
        <translation>물결 중심</translation>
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
    <name>KelvToolSpherize</name>
    <message>
        <source>Spherize distortion</source>
        <translation>구형화 왜곡</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherizeWidgetClass</name>
    <message>
        <source>Spherize Settings</source>
        <translation>구형화 설정</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Horizontal only</source>
        <translation>가로만</translation>
    </message>
    <message>
        <source>Vertical only</source>
        <translation>세로만</translation>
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
    <name>KelvToolTwirl</name>
    <message>
        <source>Twirl distortion</source>
        <translation>돌리기 왜곡</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidget</name>
    <message>
        <source>dg</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidgetClass</name>
    <message>
        <source>Twirl Settings</source>
        <translation>돌리기 설정</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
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
    <name>KelvToolWave</name>
    <message>
        <source>Wave distortion</source>
        <translation>파형 왜곡</translation>
    </message>
</context>
<context>
    <name>KelvToolWaveWidgetClass</name>
    <message>
        <source>Wave Settings</source>
        <translation>파형 설정</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>밀도</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>굴절</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>각도 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>각도 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>휘도</translation>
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
    <name>KelvToolGlass</name>
    <message>
        <source>Glass distortion style</source>
        <translation>유리 왜곡</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidget</name>
    <message>
        <source>Frosted</source>
        <translation>젖빛</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>원</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidgetClass</name>
    <message>
        <source>Glass Settings</source>
        <translation>유리 설정</translation>
    </message>
    <message>
        <source>Surface Shape</source>
        <translation>표면 모양</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>거칠기</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>굴절</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>각도 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>각도 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>휘도</translation>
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
    <name>KelvToolFlood</name>
    <message>
        <source>Flood effect</source>
        <translation>홍수 효과</translation>
    </message>
</context>
<context>
    <name>KelvToolFloodWidgetClass</name>
    <message>
        <source>Flood Settings</source>
        <translation>홍수 설정</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>진폭</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>반사</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>거리</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>확산</translation>
    </message>
    <message>
        <source>Diffuse Quality</source>
        <translation>확산 품질</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Very Low</source>
        <translation>매우 낮음</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>각도 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>각도 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>휘도</translation>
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
    <name>KelvToolRaindrops</name>
    <message>
        <source>Add rain drops</source>
        <translation>빗방울 추가</translation>
    </message>
</context>
<context>
    <name>KelvToolRaindropsWidgetClass</name>
    <message>
        <source>Raindrops Settings</source>
        <translation>빗방울 설정</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>물의 양</translation>
    </message>
    <message>
        <source>Size Spread</source>
        <translation>크기 분산</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>굴절</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>각도 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>각도 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>휘도</translation>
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
    <name>KelvToolShear</name>
    <message>
        <source>Shear distortion</source>
        <translation>기울이기 왜곡</translation>
    </message>
    <message>
        <source>Shear</source>
        <translation>기울이기</translation>
    </message>
    <message>
        <source>The shear step was not used: %1.</source>
        <translation>기울이기 단계를 사용하지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>the stored shear curve is cut short</source>
        <translation>저장된 기울이기 곡선이 잘려 있습니다</translation>
    </message>
    <message>
        <source>the stored shear curve has %1 key points out of order or out of range</source>
        <translation>저장된 기울이기 곡선의 키 포인트 %1개가 순서가 틀리거나 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>the stored shear table holds a value out of range</source>
        <translation>저장된 기울이기 표에 범위를 벗어난 값이 있습니다</translation>
    </message>
</context>
<context>
    <name>KelvToolShearWidgetClass</name>
    <message>
        <source>Shear Settings</source>
        <translation>기울이기 설정</translation>
    </message>
    <message>
        <source>Undefined Areas:</source>
        <translation>정의되지 않은 영역:</translation>
    </message>
    <message>
        <source>Wrap Around</source>
        <translation>둘러싸기</translation>
    </message>
    <message>
        <source>Repeat Edge Pixels</source>
        <translation>가장자리 픽셀 반복</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarks</name>
    <message>
        <source>Add Water Marks</source>
        <translation>물 자국 추가</translation>
    </message>
</context>
<context>
    <name>KelvToolWatermarksWidgetClass</name>
    <message>
        <source>Watermarks Settings</source>
        <translation>물 자국 설정</translation>
    </message>
    <message>
        <source>Water Amount</source>
        <translation>물의 양</translation>
    </message>
    <message>
        <source>Chaos</source>
        <translation>혼돈</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>두께</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>굴절</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>비율</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>각도 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>각도 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>휘도</translation>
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
