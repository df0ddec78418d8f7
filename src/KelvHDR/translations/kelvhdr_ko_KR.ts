<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvOpenCLDeviceSelection</name>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="23"/>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="25"/>
        <source>Read Only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="27"/>
        <source>Read and Write</source>
        <translation>읽기 및 쓰기</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="38"/>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="44"/>
        <source>Accelerator</source>
        <translation>가속기</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="80"/>
        <source>OpenCL Device Selection</source>
        <translation>OpenCL 장치 선택</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="82"/>
        <source>OpenCL Platform:</source>
        <translation>OpenCL 플랫폼:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="83"/>
        <source>OpenCL Version:</source>
        <translation>OpenCL 버전:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="108"/>
        <source>OpenCL Platform</source>
        <translation>OpenCL 플랫폼</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="111"/>
        <source>OpenCL Device</source>
        <translation>OpenCL 장치</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="122"/>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="132"/>
        <source>OpenCL Device Name</source>
        <translation>장치 이름</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="133"/>
        <source>OpenCL Device Vendor</source>
        <translation>장치 제조사</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="134"/>
        <source>OpenCL Device Driver Version</source>
        <translation>드라이버 버전</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="135"/>
        <source>OpenCL Device Global Cache Type</source>
        <translation>전역 캐시 유형</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="136"/>
        <source>OpenCL Device Cores</source>
        <translation>연산 유닛 수</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="137"/>
        <source>OpenCL Device Frequency</source>
        <translation>클럭 주파수</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="138"/>
        <source>OpenCL Device Local Memory Size</source>
        <translation>로컬 메모리 크기</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="139"/>
        <source>OpenCL Device Global Memory Size</source>
        <translation>전역 메모리 크기</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="140"/>
        <source>OpenCL Device Global Cache Size</source>
        <translation>전역 캐시 크기</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="141"/>
        <source>OpenCL Device Global Cache Line</source>
        <translation>전역 캐시 라인</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>OpenCL Device Image Support</source>
        <translation>이미지 지원</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>No Support</source>
        <translation>지원 안 함</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="143"/>
        <source>OpenCL Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="144"/>
        <source>OpenCL Device Extensions</source>
        <translation>확장</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Value</source>
        <translation>값</translation>
    </message>
</context>
<context>
    <name>KelvToolHDR</name>
    <message>
        <location filename="../KelvToolHDR.cpp" line="35"/>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>This document has been modified. Save it?</source>
        <translation>이 문서가 수정되었습니다. 저장하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="125"/>
        <source>%1 is not a valid image!</source>
        <translation>%1은(는) 올바른 이미지가 아닙니다!</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="137"/>
        <source>You can only add up to 5 pictures.</source>
        <translation>사진은 최대 5장까지 추가할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="148"/>
        <source>Pictures shall be in same size.</source>
        <translation>사진의 크기가 같아야 합니다.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="220"/>
        <source>HDR merge failed! The merge could not run.</source>
        <translation>HDR 병합에 실패했습니다! 병합을 실행할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="221"/>
        <source>HDR merge failed! Pictures shall be in same size.</source>
        <translation>HDR 병합에 실패했습니다! 사진의 크기가 같아야 합니다.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="224"/>
        <source>used: %1 ms</source>
        <translation>소요 시간: %1ms</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="227"/>
        <source>The merged picture could not be opened. The current document is kept.</source>
        <translation>병합된 사진을 열 수 없습니다. 현재 문서는 그대로 유지됩니다.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="256"/>
        <source>layer</source>
        <translation>레이어</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidget</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="189"/>
        <source>Image files(</source>
        <translation>이미지 파일(</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="197"/>
        <source>Open a image for HDR</source>
        <translation>HDR용 이미지 열기</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidgetClass</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="110"/>
        <source>Merge to HDR</source>
        <translation>HDR로 병합</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="111"/>
        <source>Source Pictures</source>
        <translation>원본 사진</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="112"/>
        <source>Choose two or more pictures from a set of exposures to
merge and create a High Dynamic Range image.</source>
        <translation>노출이 다른 사진 세트에서 두 장 이상을 선택하여
병합하고 HDR(High Dynamic Range) 이미지를 만듭니다.</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="115"/>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="116"/>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="117"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="118"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="119"/>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="120"/>
        <source>Use OpenCL with</source>
        <translation>OpenCL 사용:</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="121"/>
        <source>Changed device</source>
        <translation>장치 변경</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="123"/>
        <source>Attempt to automatically align source images</source>
        <translation>원본 이미지 자동 정렬 시도</translation>
    </message>
</context>
</TS>
