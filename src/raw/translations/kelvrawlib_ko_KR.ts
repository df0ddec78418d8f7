<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvRaw</name>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <source> cannot be copied to the temporary folder.</source>
        <translation>을(를) 임시 폴더에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source> cannot be recognized as a supported RAW format.</source>
        <translation>은(는) 지원되는 RAW 형식으로 인식할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="107"/>
        <source>Unsupported RAW file</source>
        <translation>지원되지 않는 RAW 파일</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="108"/>
        <source>The RAW file is not supported, please check its format.</source>
        <translation>지원되지 않는 RAW 파일입니다. 형식을 확인하십시오.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="129"/>
        <source>Photo Loaded</source>
        <translation>사진 불러옴</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, more than the image size limit allows: only its top-left %4 x %5 pixels are opened.</source>
        <translation>%1은(는) %2 x %3 픽셀로 이미지 크기 제한을 초과합니다. 왼쪽 위 %4 x %5 픽셀만 엽니다.</translation>
    </message>
    <message>
        <source>Picture Too Large</source>
        <translation>사진이 너무 큼</translation>
    </message>
</context>
<context>
    <name>KelvRawCanvas</name>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="182"/>
        <source>Size: </source>
        <translation>크기: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="183"/>
        <source>, Scale: </source>
        <translation>, 배율: </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidget</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="16"/>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Bar Mode </source>
        <translation> 막대형 </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Plot Mode </source>
        <translation> 꺾은선형 </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="14"/>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="77"/>
        <source>Bar Mode</source>
        <translation>막대형</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="103"/>
        <source>Channel:</source>
        <translation>채널:</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="111"/>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="116"/>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="121"/>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="126"/>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="131"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="136"/>
        <source>Luminosity</source>
        <translation>광도</translation>
    </message>
</context>
<context>
    <name>KelvRawHistoryWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="23"/>
        <source>KelvRawHistoryWidget</source>
        <translation>KelvRawHistoryWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="44"/>
        <source>History (Ctrl+Z to Undo, Ctrl+Y to Redo):</source>
        <translation>작업 내역(Ctrl+Z 실행 취소, Ctrl+Y 다시 실행):</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="58"/>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
</context>
<context>
    <name>KelvRawOpenWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="14"/>
        <source>KelvRawOpenWidget</source>
        <translation>KelvRawOpenWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="59"/>
        <source>Open To Kelvari</source>
        <translation>Kelvari에서 열기</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="85"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="107"/>
        <source>Open to Kelvari directly next time.</source>
        <translation>다음부터 Kelvari에서 바로 엽니다.</translation>
    </message>
</context>
<context>
    <name>KelvRawParamHandler</name>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <source>Version mismatched, current version is: %1, version of this krp file is: %2</source>
        <translation>버전이 일치하지 않습니다. 현재 버전: %1, 이 krp 파일의 버전: %2</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <source>The develop settings are damaged and cannot be read.</source>
        <translation>현상 설정이 손상되어 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Cannot read %1</source>
        <translation>%1을(를) 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>KelvRawPreset</name>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="96"/>
        <source>Unknow Name</source>
        <translation>알 수 없는 이름</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Failed to delete: </source>
        <translation>삭제 실패: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsHandler</name>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="48"/>
        <source>Unknow Name</source>
        <translation>알 수 없는 이름</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <source>&apos;%1&apos; cannot be used as the name of a preset.</source>
        <translation>&apos;%1&apos;은(는) 사전 설정 이름으로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Failed to save: </source>
        <translation>저장 실패: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsWidget</name>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Please select a preset setting!</source>
        <translation>사전 설정을 선택하십시오!</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="142"/>
        <source>Apply Preset: </source>
        <translation>사전 설정 적용: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="152"/>
        <source>Save current parameters to a preset.</source>
        <translation>현재 매개변수를 사전 설정으로 저장합니다.</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="153"/>
        <source>Input or select the name to identify this preset setting</source>
        <translation>이 사전 설정을 구분할 이름을 입력하거나 선택하십시오</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="166"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos;은(는) 이미 사용 중입니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="169"/>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>KelvRawToolColorDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Enable Color Denoising</source>
        <translation>색상 노이즈 제거 사용</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Disable Color Denoising</source>
        <translation>색상 노이즈 제거 사용 안 함</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="61"/>
        <source>Color denoising with radius: </source>
        <translation>색상 노이즈 제거 반경: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurves</name>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="53"/>
        <source>RGB Curves</source>
        <translation>RGB 곡선</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="54"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="55"/>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="56"/>
        <source>Green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="57"/>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="6"/>
        <source>HSL Curves</source>
        <translation>HSL 곡선</translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurvesWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolCurvesWidget.cpp" line="25"/>
        <source>Select Channel:</source>
        <translation>채널 선택:</translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidget</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="145"/>
        <source>Exposure: </source>
        <translation>노출: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="150"/>
        <source>Gamma: </source>
        <translation>감마: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="155"/>
        <source>Brightness: </source>
        <translation>밝기: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="160"/>
        <source>Contrast: </source>
        <translation>대비: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="14"/>
        <source>KelvRawToolExposureWidget</source>
        <translation>KelvRawToolExposureWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="35"/>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="80"/>
        <source>Gamma</source>
        <translation>감마</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="128"/>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="167"/>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslCurves</name>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="7"/>
        <source>Hue</source>
        <translation>색조</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="8"/>
        <source>Saturation</source>
        <translation>채도</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="9"/>
        <source>Lightness</source>
        <translation>밝기</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslWidget</name>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Hue: </source>
        <translation>색조: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Saturation: </source>
        <translation>채도: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Lightness: </source>
        <translation>밝기: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolLuminanceDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Enable Luminance Denoising</source>
        <translation>휘도 노이즈 제거 사용</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Disable Luminance Denoising</source>
        <translation>휘도 노이즈 제거 사용 안 함</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="74"/>
        <source>Luminance denoising with radius: </source>
        <translation>휘도 노이즈 제거 반경: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="79"/>
        <source>Luminance denoise with edge: </source>
        <translation>휘도 노이즈 제거 가장자리: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolManager</name>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="36"/>
        <source>Exposure</source>
        <translation>노출</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="39"/>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="42"/>
        <source>Detail</source>
        <translation>세부</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="46"/>
        <source>White Balance</source>
        <translation>화이트 밸런스</translation>
    </message>
</context>
<context>
    <name>KelvRawToolUsmWidget</name>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Enable USM Sharpenning</source>
        <translation>언샤프 마스크 사용</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Disable USM Sharpenning</source>
        <translation>언샤프 마스크 사용 안 함</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="83"/>
        <source>USM with radius: </source>
        <translation>언샤프 마스크 반경: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="88"/>
        <source>USM with amount: </source>
        <translation>언샤프 마스크 양: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="93"/>
        <source>USM with threshold: </source>
        <translation>언샤프 마스크 한계값: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolWhiteBalanceWidget</name>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Enable White Balance Adjustment</source>
        <translation>화이트 밸런스 조정 사용</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Disable White Balance Adjustment</source>
        <translation>화이트 밸런스 조정 사용 안 함</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="166"/>
        <source>Temp: </source>
        <translation>색온도: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="171"/>
        <source>Tint: </source>
        <translation>색조: </translation>
    </message>
</context>
<context>
    <name>KelvRawUI</name>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="57"/>
        <source>Kelvari Raw ---- Non-destructive 16-bit adjustment!</source>
        <translation>Kelvari Raw ---- 비파괴 16비트 조정</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="115"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="117"/>
        <source>Presets</source>
        <translation>사전 설정</translation>
    </message>
</context>
</TS>
