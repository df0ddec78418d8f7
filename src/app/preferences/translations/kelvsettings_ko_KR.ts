<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvGeneralSettings</name>
    <message>
        <source>Please restart Kelvari to apply language setting.</source>
        <translation>언어 설정을 적용하려면 Kelvari를 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>KelvGeneralSettingsClass</name>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
</context>
<context>
    <name>KelvInteractionSettingsClass</name>
    <message>
        <source>Interaction Settings</source>
        <translation>조작 설정</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>히스토그램</translation>
    </message>
    <message>
        <source>Enable real-time histogram update.</source>
        <translation>히스토그램을 실시간으로 업데이트합니다.</translation>
    </message>
    <message>
        <source>Pixel Sampling (50,000 to 1,000,000):</source>
        <translation>픽셀 샘플링 (50,000~1,000,000):</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>캔버스</translation>
    </message>
    <message>
        <source>Enable damping effect for dragging canvas.</source>
        <translation>캔버스를 끌 때 감쇠 효과를 사용합니다.</translation>
    </message>
    <message>
        <source>Damping coefficient (0 to 100):</source>
        <translation>감쇠 계수 (0~100):</translation>
    </message>
</context>
<context>
    <name>KelvPerformanceSettings</name>
    <message>
        <source>Performance Settings</source>
        <translation>성능 설정</translation>
    </message>
    <message>
        <source>Image size limitation</source>
        <translation>이미지 크기 제한</translation>
    </message>
    <message>
        <source>Width limitation:</source>
        <translation>너비 제한:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation> 픽셀</translation>
    </message>
    <message>
        <source>Height limitation</source>
        <translation>높이 제한</translation>
    </message>
    <message>
        <source>Pixel limitation</source>
        <translation>픽셀 수 제한</translation>
    </message>
    <message>
        <source>M Pixels</source>
        <translation> 메가픽셀</translation>
    </message>
</context>
<context>
    <name>KelvRawSettingsClass</name>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 설정</translation>
    </message>
    <message>
        <source>Directly load to Kelvari when open Raw files</source>
        <translation>Raw 파일을 열 때 바로 Kelvari로 불러오기</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Kelvari Settings</source>
        <translation>Kelvari 설정</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>일반 설정</translation>
    </message>
    <message>
        <source>Interaction Settings</source>
        <translation>조작 설정</translation>
    </message>
    <message>
        <source>Performance Settings</source>
        <translation>성능 설정</translation>
    </message>
    <message>
        <source>Raw Settings</source>
        <translation>Raw 설정</translation>
    </message>
    <message>
        <source>UI Settings</source>
        <translation>UI 설정</translation>
    </message>
    <message>
        <source>Theme Settings</source>
        <translation>테마 설정</translation>
    </message>
</context>
<context>
    <name>KelvSkinSettings</name>
    <message>
        <source>Theme Settings</source>
        <translation>테마 설정</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(다시 시작 필요)</translation>
    </message>
</context>
<context>
    <name>KelvStartupSettingsClass</name>
    <message>
        <source>UI Settings</source>
        <translation>UI 설정</translation>
    </message>
    <message>
        <source>Show tips automatically after Kelvari started.</source>
        <translation>Kelvari 시작 후 팁을 자동으로 표시합니다.</translation>
    </message>
    <message>
        <source>Show welcome screen when start Kelvari.</source>
        <translation>Kelvari 시작 시 환영 화면을 표시합니다.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateAnswer</name>
    <message>
        <source>The answer carries no signed list of files.</source>
        <translation>응답에 서명된 파일 목록이 없습니다.</translation>
    </message>
    <message>
        <source>The list of files is not signed by the publisher.</source>
        <translation>파일 목록이 게시자의 서명을 받지 않았습니다.</translation>
    </message>
    <message>
        <source>The installer&apos;s name is not a plain file name.</source>
        <translation>설치 프로그램의 이름이 단순한 파일 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>The signed list of files does not name the installer.</source>
        <translation>서명된 파일 목록에 이 설치 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The signed list of files gives the installer another version.</source>
        <translation>서명된 파일 목록에는 설치 프로그램의 버전이 다르게 적혀 있습니다.</translation>
    </message>
    <message>
        <source>The newest version&apos;s number is not a version number.</source>
        <translation>최신 버전의 번호가 버전 번호가 아닙니다.</translation>
    </message>
    <message>
        <source>The signed list of files or its signature is too long.</source>
        <translation>서명된 파일 목록 또는 그 서명이 너무 깁니다.</translation>
    </message>
    <message>
        <source>The signed list of files does not mark this file as the installer.</source>
        <translation>서명된 파일 목록에 이 파일이 설치 프로그램으로 표시되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateChecker</name>
    <message>
        <source>current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>최신 버전을 가져오는 중...</translation>
    </message>
    <message>
        <source>please check your network connection and press refresh button</source>
        <translation>네트워크 연결을 확인하고 [새로 고침] 버튼을 누르십시오</translation>
    </message>
    <message>
        <source>Version:%1	 Released at:%2<byte value="xd"/>
Change log:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>버전: %1	 릴리스 날짜: %2<byte value="xd"/>
변경 내역:<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The newest version:</source>
        <translation>최신 버전:</translation>
    </message>
    <message>
        <source>Your Version is The Lastest Version</source>
        <translation>사용 중인 버전이 최신 버전입니다</translation>
    </message>
    <message>
        <source>The update information failed verification: %1</source>
        <translation>업데이트 정보가 확인에 실패했습니다: %1</translation>
    </message>
    <message>
        <source>The update information is larger than %1 and was refused.</source>
        <translation>업데이트 정보가 %1보다 커서 거부되었습니다.</translation>
    </message>
    <message>
        <source>Looking for the newest version...</source>
        <translation>최신 버전을 찾는 중...</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>업데이트 서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The update information has more levels or entries than its format allows and was refused.</source>
        <translation>업데이트 정보의 단계나 항목이 형식이 허용하는 것보다 많아 거부되었습니다.</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Update check failed</source>
        <translation>업데이트 확인 실패</translation>
    </message>
    <message>
        <source>The check for a newer version failed.</source>
        <translation>새 버전을 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>No newer version</source>
        <translation>새 버전 없음</translation>
    </message>
    <message>
        <source>No newer version is available.</source>
        <translation>사용할 수 있는 새 버전이 없습니다.</translation>
    </message>
    <message>
        <source>The update information has an entry larger than its format allows and was refused.</source>
        <translation>업데이트 정보에 형식이 허용하는 것보다 큰 항목이 있어 거부되었습니다.</translation>
    </message>
    <message>
        <source>The update information has an encoding or markup that its format does not allow and was refused.</source>
        <translation>업데이트 정보에 형식이 허용하지 않는 인코딩 또는 마크업이 있어 거부되었습니다.</translation>
    </message>
    <message>
        <source>The update information could not be read in time and was refused.</source>
        <translation>업데이트 정보를 제시간에 읽을 수 없어 거부되었습니다.</translation>
    </message>
</context>
<context>
    <name>KelvUpdateCheckerClass</name>
    <message>
        <source>New version found</source>
        <translation>새 버전이 있습니다</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>getting the newest version....</source>
        <translation>최신 버전을 가져오는 중...</translation>
    </message>
    <message>
        <source>Update to the newest Kelvari online!</source>
        <translation>Kelvari를 온라인으로 최신 버전으로 업데이트!</translation>
    </message>
    <message>
        <source>Download from the Kelvari web site (may be faster)</source>
        <translation>Kelvari 웹 사이트에서 다운로드 (더 빠를 수 있음)</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloader</name>
    <message>
        <source>Add a Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Downloader</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <source>Downloading.....</source>
        <translation>다운로드 중...</translation>
    </message>
    <message>
        <source>Do you want to cancle download new version?</source>
        <translation>새 버전 다운로드를 취소하시겠습니까?</translation>
    </message>
    <message>
        <source>Failed to download the new Kelvari installer, please check your network connection.</source>
        <translation>새 Kelvari 설치 프로그램을 다운로드하지 못했습니다. 네트워크 연결을 확인하십시오.</translation>
    </message>
    <message>
        <source>Download Finished</source>
        <translation>다운로드 완료</translation>
    </message>
    <message>
        <source>The installer is verified. Close Kelvari and run it to update.</source>
        <translation>설치 프로그램이 확인되었습니다. Kelvari를 닫고 설치 프로그램을 실행하여 업데이트하십시오.</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>중단됨</translation>
    </message>
    <message>
        <source>The download was cancelled. You can also download the new installer from %1.</source>
        <translation>다운로드가 취소되었습니다. 새 설치 프로그램은 %1에서도 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification and was deleted: %1</source>
        <translation>다운로드한 설치 프로그램이 확인에 실패하여 삭제되었습니다: %1</translation>
    </message>
    <message>
        <source>The installer&apos;s name in the update information is not a plain file name.</source>
        <translation>업데이트 정보에 있는 설치 프로그램의 이름이 단순한 파일 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>The installer at the address is not the one the publisher&apos;s signed list names.</source>
        <translation>이 주소의 설치 프로그램은 게시자의 서명된 목록에 있는 것이 아닙니다.</translation>
    </message>
    <message>
        <source>The installer offered is older than the running version.</source>
        <translation>제공된 설치 프로그램이 실행 중인 버전보다 오래되었습니다.</translation>
    </message>
    <message>
        <source>Nothing was downloaded.</source>
        <translation>아무것도 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <source>The downloaded installer failed verification: %1</source>
        <translation>다운로드한 설치 프로그램이 확인에 실패했습니다: %1</translation>
    </message>
</context>
<context>
    <name>KelvUpdateDownloaderClass</name>
    <message>
        <source>Kelvari Update Downloader</source>
        <translation>Kelvari 업데이트 다운로드</translation>
    </message>
    <message>
        <source>Downloading Version xxx</source>
        <translation>버전 xxx 다운로드 중</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvVerifiedDownload</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The signature is not valid.</source>
        <translation>서명이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The file has no signature.</source>
        <translation>파일에 서명이 없습니다.</translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation>다운로드가 취소되었습니다.</translation>
    </message>
    <message>
        <source>The file name holds a control character.</source>
        <translation>파일 이름에 제어 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The file is longer than the publisher&apos;s signed list says.</source>
        <translation>파일이 게시자의 서명된 목록에 적힌 것보다 깁니다.</translation>
    </message>
    <message>
        <source>The file&apos;s size is not the one the publisher&apos;s signed list gives.</source>
        <translation>파일 크기가 게시자의 서명된 목록에 적힌 크기와 다릅니다.</translation>
    </message>
    <message>
        <source>The file is not the one the publisher&apos;s signed list names (SHA-256).</source>
        <translation>파일이 게시자의 서명된 목록에 있는 것이 아닙니다(SHA-256).</translation>
    </message>
    <message>
        <source>The unverified file %1 could not be deleted.</source>
        <translation>확인되지 않은 파일 %1을(를) 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server sent more than %1 for this file; it was refused.</source>
        <translation>서버가 이 파일에 대해 %1보다 많은 데이터를 보내 거부되었습니다.</translation>
    </message>
    <message>
        <source>The update server did not answer in time.</source>
        <translation>업데이트 서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The downloaded file %1 was removed by something else before it could be checked.</source>
        <translation>다운로드한 파일 %1이(가) 확인되기 전에 다른 무언가에 의해 삭제되었습니다.</translation>
    </message>
</context>
</TS>
