<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolABColor</name>
    <message>
        <source>ABColor Style</source>
        <translation>ABColor 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolABColorWidgetClass</name>
    <message>
        <source>ABColor Settings</source>
        <translation>ABColor 설정</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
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
    <name>KelvToolAutoContrast</name>
    <message>
        <source>Auto Contrast</source>
        <translation>자동 대비</translation>
    </message>
</context>
<context>
    <name>KelvToolBW</name>
    <message>
        <source>Black and White Style, drag the silde to adjust contrast</source>
        <translation>흑백 스타일, 슬라이더를 끌어 대비 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolBWWidgetClass</name>
    <message>
        <source>BW Settings</source>
        <translation>흑백 설정</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrast</name>
    <message>
        <source>Brightness and Contrast adjustment</source>
        <translation>밝기 및 대비 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolBrightnessContrastWidgetClass</name>
    <message>
        <source>Brightness Contrast Settings</source>
        <translation>밝기/대비 설정</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Contrast:</source>
        <translation>대비:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixer</name>
    <message>
        <source>Channel Mixer</source>
        <translation>채널 혼합</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidget</name>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
</context>
<context>
    <name>KelvToolChannelMixerWidgetClass</name>
    <message>
        <source>Channel Mixer Settings</source>
        <translation>채널 혼합 설정</translation>
    </message>
    <message>
        <source>Output Channel:</source>
        <translation>출력 채널:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Source Channels</source>
        <translation>소스 채널</translation>
    </message>
    <message>
        <source>Red:</source>
        <translation>빨강:</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>녹색:</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>파랑:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>합계:</translation>
    </message>
    <message>
        <source>Constant:</source>
        <translation>상수:</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalance</name>
    <message>
        <source>Color Balance adjustment</source>
        <translation>색상 균형 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolColorBalanceWidgetClass</name>
    <message>
        <source>Color Balance Settings</source>
        <translation>색상 균형 설정</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>색상 균형</translation>
    </message>
    <message>
        <source>Color Levels:</source>
        <translation>색상 레벨:</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>녹청</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Tone Balance</source>
        <translation>톤 균형</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>어두운 영역</translation>
    </message>
    <message>
        <source>Midtones</source>
        <translation>중간 영역</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>밝은 영역</translation>
    </message>
    <message>
        <source>Preseve Luminsity</source>
        <translation>광도 유지</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolCurves</name>
    <message>
        <source>Curves adjustment</source>
        <translation>곡선 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolCurvesWidgetClass</name>
    <message>
        <source>Curves Settings</source>
        <translation>곡선 설정</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCorner</name>
    <message>
        <source>Add a dark corner/white corner</source>
        <translation>어두운/밝은 모서리 추가</translation>
    </message>
</context>
<context>
    <name>KelvToolDarkCornerWidgetClass</name>
    <message>
        <source>Dark Corner Settings</source>
        <translation>비네팅 설정</translation>
    </message>
    <message>
        <source>FOV Angle</source>
        <translation>화각</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>반전</translation>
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
    <name>KelvToolDefog</name>
    <message>
        <source>Defog Filter</source>
        <translation>안개 제거</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilter</name>
    <message>
        <source>Digital color filter, select a filter or configure an custom filter</source>
        <translation>디지털 색상 필터: 필터를 선택하거나 사용자 지정 필터를 설정합니다</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidget</name>
    <message>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>어두운 색:</translation>
    </message>
</context>
<context>
    <name>KelvToolDigitalColorFilterWidgetClass</name>
    <message>
        <source>Digital Color Filter Settings</source>
        <translation>디지털 색상 필터 설정</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Transparent:</source>
        <translation>투명도:</translation>
    </message>
    <message>
        <source>Mono color</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Superposition method:</source>
        <translation>중첩 방법:</translation>
    </message>
    <message>
        <source>Thicken colors</source>
        <translation>색상 진하게</translation>
    </message>
    <message>
        <source>Dyeing colors</source>
        <translation>색상 염색</translation>
    </message>
    <message>
        <source>Filter colors</source>
        <translation>색상 필터</translation>
    </message>
    <message>
        <source>Filter type:</source>
        <translation>필터 유형:</translation>
    </message>
    <message>
        <source>Monocolor</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Bicolor</source>
        <translation>2색</translation>
    </message>
    <message>
        <source>Tricolor</source>
        <translation>3색</translation>
    </message>
    <message>
        <source>Dark color:</source>
        <translation>어두운 색:</translation>
    </message>
    <message>
        <source>Middle color:</source>
        <translation>중간 색:</translation>
    </message>
    <message>
        <source>Bright color:</source>
        <translation>밝은 색:</translation>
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
    <name>KelvToolEnhanceColor</name>
    <message>
        <source>transform from Adobe RGB color space to Standard RGB space</source>
        <translation>Adobe RGB 색 공간에서 표준 RGB 색 공간으로 변환</translation>
    </message>
</context>
<context>
    <name>KelvToolExposure</name>
    <message>
        <source>Exposure adjustment</source>
        <translation>노출 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolExposureWidgetClass</name>
    <message>
        <source>Exposure Settings</source>
        <translation>노출 설정</translation>
    </message>
    <message>
        <source>Exposure:</source>
        <translation>노출:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>오프셋:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>감마:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLight</name>
    <message>
        <source>Fill Color</source>
        <translation>보조광</translation>
    </message>
</context>
<context>
    <name>KelvToolFillLightWidgetClass</name>
    <message>
        <source>Fill Light</source>
        <translation>보조광</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>밝은 영역 세부:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>어두운 영역 세부:</translation>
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
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlow</name>
    <message>
        <source>HDR/BLOW Style</source>
        <translation>HDR/BLOW 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRBlowWidgetClass</name>
    <message>
        <source>HDR/Blow Setting</source>
        <translation>HDR/Blow 설정</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHalo</name>
    <message>
        <source>HDR/HALO Style</source>
        <translation>HDR/HALO 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRHaloWidgetClass</name>
    <message>
        <source>HDR/Halo Setting</source>
        <translation>HDR/Halo 설정</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdark</name>
    <message>
        <source>Highlight/Shadow Enhancement</source>
        <translation>밝은/어두운 영역 보정</translation>
    </message>
</context>
<context>
    <name>KelvToolHighlightdarkWidgetClass</name>
    <message>
        <source>Highlight/Shadow Settings</source>
        <translation>밝은/어두운 영역 설정</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>밝은 영역 세부:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>어두운 영역 세부:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolHslAdjust</name>
    <message>
        <source>Hue, Saturation and Lightness adjustment</source>
        <translation>색조, 채도 및 밝기 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolHslWidgetClass</name>
    <message>
        <source>HSL Settings</source>
        <translation>색조/채도 설정</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>녹청</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Lightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>겹침:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolInvert</name>
    <message>
        <source>Invert the color</source>
        <translation>색상 반전</translation>
    </message>
</context>
<context>
    <name>KelvToolLevels</name>
    <message>
        <source>Levels adjustment</source>
        <translation>레벨 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolLevelsWidgetClass</name>
    <message>
        <source>Levels Settings</source>
        <translation>레벨 설정</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Input Levels:</source>
        <translation>입력 레벨:</translation>
    </message>
    <message>
        <source>Output Levels:</source>
        <translation>출력 레벨:</translation>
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
    <name>KelvToolMonochrome</name>
    <message>
        <source>Monochromize the selection or the current layer</source>
        <translation>선택 영역 또는 현재 레이어를 단색화</translation>
    </message>
</context>
<context>
    <name>KelvToolMonochromeWidgetClass</name>
    <message>
        <source>Monochrome Settings</source>
        <translation>단색 설정</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation>채도:</translation>
    </message>
    <message>
        <source>Lightness Gain:</source>
        <translation>밝기 게인:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolNegative</name>
    <message>
        <source>Negative style</source>
        <translation>네거티브 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolNegativeWidgetClass</name>
    <message>
        <source>Negative Settings</source>
        <translation>네거티브 설정</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>밝은 영역 세부:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>어두운 영역 세부:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLight</name>
    <message>
        <source>New Highlight/Shadow</source>
        <translation>새 밝은/어두운 영역</translation>
    </message>
</context>
<context>
    <name>KelvToolNewHighLightWidgetClass</name>
    <message>
        <source>HightLight and Shadow</source>
        <translation>밝은 영역과 어두운 영역</translation>
    </message>
    <message>
        <source>Highlight Details:</source>
        <translation>밝은 영역 세부:</translation>
    </message>
    <message>
        <source>Shadow Details:</source>
        <translation>어두운 영역 세부:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterize</name>
    <message>
        <source>Posterize adjustment</source>
        <translation>포스터화</translation>
    </message>
</context>
<context>
    <name>KelvToolPosterizeWidgetClass</name>
    <message>
        <source>Posterize Settings</source>
        <translation>포스터화 설정</translation>
    </message>
    <message>
        <source>Levels:</source>
        <translation>단계:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilm</name>
    <message>
        <source>Reversal Film style</source>
        <translation>리버설 필름 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolReversalFilmWidgetClass</name>
    <message>
        <source>Reversal Film Settings</source>
        <translation>리버설 필름 설정</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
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
    <name>KelvToolRuddySkin</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>혈색 피부 효과</translation>
    </message>
</context>
<context>
    <name>KelvToolRuddySkinWidgetClass</name>
    <message>
        <source>Ruddy Skin Effect</source>
        <translation>혈색 피부 효과</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>녹청</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColor</name>
    <message>
        <source>Adjust color based on selective color</source>
        <translation>선택 색상으로 색상 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectiveColorWidgetClass</name>
    <message>
        <source>Selective Color</source>
        <translation>선택 색상</translation>
    </message>
    <message>
        <source>Choose Target:</source>
        <translation>대상 선택:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>녹청</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>마젠타</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Middle Tone</source>
        <translation>중간 톤</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source> Relative</source>
        <translation> 상대치</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>절대치</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLight</name>
    <message>
        <source>Shadow/Highlight</source>
        <translation>어두운/밝은 영역</translation>
    </message>
</context>
<context>
    <name>KelvToolShadowHighLightWidget</name>
    <message>
        <source>KelvToolShadowHighLightWidget</source>
        <translation>어두운/밝은 영역</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>어두운 영역</translation>
    </message>
    <message>
        <source>High Light</source>
        <translation>밝은 영역</translation>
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
    <name>KelvToolSlideToNegative</name>
    <message>
        <source>Postive Film Cross Processing Style</source>
        <translation>포지티브 필름 크로스 프로세싱 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolSlideToNegativeWidgetClass</name>
    <message>
        <source>Slide To Negative Settings</source>
        <translation>슬라이드를 네거티브로 설정</translation>
    </message>
    <message>
        <source>Dark details:</source>
        <translation>어두운 세부:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색상:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlow</name>
    <message>
        <source>Sunset glow Style</source>
        <translation>저녁노을 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolSunsetGlowWidgetClass</name>
    <message>
        <source>Sunset Glow Settings</source>
        <translation>저녁노을 설정</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Transition</source>
        <translation>전환</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>강도</translation>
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
    <name>KelvToolTemptint</name>
    <message>
        <source>Temperature/Green Adjust</source>
        <translation>색온도/녹색 조정</translation>
    </message>
</context>
<context>
    <name>KelvToolTemptintWidgetClass</name>
    <message>
        <source>White Balance Settings</source>
        <translation>화이트 밸런스 설정</translation>
    </message>
    <message>
        <source>Spot White Balance</source>
        <translation>지점 화이트 밸런스</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>색온도:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>색조:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvToolWhiteBalance</name>
    <message>
        <source>Auto White Balance</source>
        <translation>자동 화이트 밸런스</translation>
    </message>
    <message>
        <source>No neutral area was found in the picture: its colours are kept.</source>
        <translation>이미지에서 무채색 영역을 찾지 못했습니다. 색상이 그대로 유지됩니다.</translation>
    </message>
</context>
</TS>
