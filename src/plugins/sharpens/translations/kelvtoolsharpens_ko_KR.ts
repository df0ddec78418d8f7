<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvToolBackgroundBlur</name>
    <message>
        <source>BackGourd Blur style</source>
        <translation>배경 흐림 효과</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolBackgroundBlurWidgetClass</name>
    <message>
        <source>Background Blur Settings</source>
        <translation>배경 흐림 효과 설정</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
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
    <name>KelvToolBlur</name>
    <message>
        <source>Blur once</source>
        <translation>한 번 흐리게</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoise</name>
    <message>
        <source>Color Denoising</source>
        <translation>색상 노이즈 제거</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolColorDenoiseWidgetClass</name>
    <message>
        <source>Color Denoise Settings</source>
        <translation>색상 노이즈 제거 설정</translation>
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
</context>
<context>
    <name>KelvToolDefog</name>
    <message>
        <source>Advanced Defog</source>
        <translation>고급 안개 제거</translation>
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
    <name>KelvToolDefogWidgetClass</name>
    <message>
        <source>Defog Settings</source>
        <translation>안개 제거 설정</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>한계값:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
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
    <name>KelvToolIsolatedNoiseReduction</name>
    <message>
        <source>Remove isolated noise points (especially useful for RAW picture denoising)</source>
        <translation>고립된 노이즈 점 제거 (RAW 사진의 노이즈 제거에 특히 유용)</translation>
    </message>
</context>
<context>
    <name>KelvToolIsolatedNoiseReductionWidgetClass</name>
    <message>
        <source>KelvToolIsolatedNoiseReductionWidget</source>
        <translation>KelvToolIsolatedNoiseReductionWidget</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>한계값:</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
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
    <name>KelvToolMovie</name>
    <message>
        <source>Moive style</source>
        <translation>영화 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolMovieWidgetClass</name>
    <message>
        <source>Movie Settings</source>
        <translation>영화 스타일 설정</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>양:</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>스타일:</translation>
    </message>
    <message>
        <source>cold blue</source>
        <translation>차가운 파랑</translation>
    </message>
    <message>
        <source>cold green</source>
        <translation>차가운 초록</translation>
    </message>
    <message>
        <source>warm yellow</source>
        <translation>따뜻한 노랑</translation>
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
    <name>KelvToolRPF</name>
    <message>
        <source>Remove Purple Fringing</source>
        <translation>보라색 프린지 제거</translation>
    </message>
</context>
<context>
    <name>KelvToolRPFWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
</context>
<context>
    <name>KelvToolRPFWidgetClass</name>
    <message>
        <source>RPF Settings</source>
        <translation>보라색 프린지 제거 설정</translation>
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
        <source>Hue:</source>
        <translation>색조:</translation>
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
    <name>KelvToolSharpen</name>
    <message>
        <source>Sharpen once</source>
        <translation>한 번 선명하게</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocus</name>
    <message>
        <source>Soft Focus style</source>
        <translation>소프트 포커스 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftFocusWidgetClass</name>
    <message>
        <source>Soft Focus Settings</source>
        <translation>소프트 포커스 설정</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>양:</translation>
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
    <name>KelvToolSoftenSkin</name>
    <message>
        <source>Soften Skin, first find a suitable radius, then adjust the strength</source>
        <translation>피부 부드럽게: 먼저 알맞은 반경을 찾은 다음 강도를 조정하십시오</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>KelvToolSoftenSkinWidgetClass</name>
    <message>
        <source>SoftenSkin Settings</source>
        <translation>피부 부드럽게 설정</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Strength:</source>
        <translation>강도:</translation>
    </message>
    <message>
        <source>Whiten:</source>
        <translation>미백:</translation>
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
    <name>KelvToolTS</name>
    <message>
        <source>Tilt-shift lens style</source>
        <translation>틸트 시프트 렌즈 스타일</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidget</name>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>도</translation>
    </message>
</context>
<context>
    <name>KelvToolTSWidgetClass</name>
    <message>
        <source>TS Lens Settings</source>
        <translation>틸트 시프트 설정</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>반경:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>각도:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>오프셋:</translation>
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
