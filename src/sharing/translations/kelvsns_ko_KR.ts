<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>KelvSNSQqWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="198"/>
        <source>Publish to sina weibo simultaneously</source>
        <translation>Sina Weibo에도 동시에 게시</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="230"/>
        <source>Publish</source>
        <translation>게시</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="243"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvSNSSinaWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="198"/>
        <source>Follow Kelvari</source>
        <translation>Kelvari 팔로우</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="208"/>
        <source>Publish to qq weibo simultaneously</source>
        <translation>Tencent Weibo에도 동시에 게시</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="244"/>
        <source>Publish</source>
        <translation>게시</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="257"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboTool</name>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="19"/>
        <source>Login to Tencent Weibo</source>
        <translation>Tencent Weibo에 로그인</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="20"/>
        <source>Share to Tencent Weibo</source>
        <translation>Tencent Weibo에 공유</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="21"/>
        <source>Published to qq weibo successfully, do you want to view it?</source>
        <translation>Tencent Weibo에 게시했습니다. 확인하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="22"/>
        <source>Publishing to qq Weibo ...</source>
        <translation>Tencent Weibo에 게시하는 중 ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="24"/>
        <source>Login to Weibo</source>
        <translation>Sina Weibo에 로그인</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="25"/>
        <source>Share to sina Weibo</source>
        <translation>Sina Weibo에 공유</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="26"/>
        <source>Published to sina weibo successfully, do you want to view it?</source>
        <translation>Sina Weibo에 게시했습니다. 확인하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="27"/>
        <source>Publishing to sina Weibo ...</source>
        <translation>Sina Weibo에 게시하는 중 ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="261"/>
        <source>The server could not be reached to check your login. Please try again later.</source>
        <translation>로그인을 확인할 서버에 연결할 수 없습니다. 나중에 다시 시도해 주세요.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="399"/>
        <source>The server could not be reached.</source>
        <translation>서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="204"/>
        <source>Signing in shows the service&apos;s web page, which Kelvari does not show while it runs as root. Please start Kelvari from a normal user account to sign in.</source>
        <translation>로그인하려면 서비스의 웹 페이지를 표시해야 하지만, Kelvari는 root로 실행 중일 때 이를 표시하지 않습니다. 로그인하려면 일반 사용자 계정에서 Kelvari를 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboWidget</name>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="45"/>
        <source>Share from Kelvari.</source>
        <translation>Kelvari에서 공유.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="53"/>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="68"/>
        <source>Hi, %1</source>
        <translation>안녕하세요, %1님</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="100"/>
        <source>%1 characters left.</source>
        <translation>%1자 남았습니다.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Critical Error</source>
        <translation>심각한 오류</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <source>Cannot open file %1</source>
        <translation>%1 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Parsing error for file %1</source>
        <translation>%1 파일 구문 분석 오류</translation>
    </message>
</context>
</TS>
