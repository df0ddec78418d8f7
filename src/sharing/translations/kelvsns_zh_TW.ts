<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvSNSQqWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="198"/>
        <source>Publish to sina weibo simultaneously</source>
        <translation>同時發佈到新浪微博</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="230"/>
        <source>Publish</source>
        <translation>發佈</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="243"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvSNSSinaWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="198"/>
        <source>Follow Kelvari</source>
        <translation>關注 Kelvari</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="208"/>
        <source>Publish to qq weibo simultaneously</source>
        <translation>同時發佈到騰訊微博</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="244"/>
        <source>Publish</source>
        <translation>發佈</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="257"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboTool</name>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="19"/>
        <source>Login to Tencent Weibo</source>
        <translation>登入騰訊微博</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="20"/>
        <source>Share to Tencent Weibo</source>
        <translation>分享到騰訊微博</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="21"/>
        <source>Published to qq weibo successfully, do you want to view it?</source>
        <translation>已成功發佈到騰訊微博，要去看看嗎？</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="22"/>
        <source>Publishing to qq Weibo ...</source>
        <translation>正在發佈到騰訊微博 ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="24"/>
        <source>Login to Weibo</source>
        <translation>登入新浪微博</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="25"/>
        <source>Share to sina Weibo</source>
        <translation>分享到新浪微博</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="26"/>
        <source>Published to sina weibo successfully, do you want to view it?</source>
        <translation>已成功發佈到新浪微博，要去看看嗎？</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="27"/>
        <source>Publishing to sina Weibo ...</source>
        <translation>正在發佈到新浪微博 ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="261"/>
        <source>The server could not be reached to check your login. Please try again later.</source>
        <translation>無法連線伺服器驗證您的登入，請稍後再試。</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="399"/>
        <source>The server could not be reached.</source>
        <translation>無法連線伺服器。</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="204"/>
        <source>Signing in shows the service&apos;s web page, which Kelvari does not show while it runs as root. Please start Kelvari from a normal user account to sign in.</source>
        <translation>登入需要顯示服務的網頁，而 Kelvari 以 root 身分執行時不顯示網頁。請使用一般使用者帳戶啟動 Kelvari 後再登入。</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboWidget</name>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="45"/>
        <source>Share from Kelvari.</source>
        <translation>分享自 Kelvari。</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="53"/>
        <source>Log Out</source>
        <translation>登出</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="68"/>
        <source>Hi, %1</source>
        <translation>你好，%1</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="100"/>
        <source>%1 characters left.</source>
        <translation>還可以輸入 %1 字</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Critical Error</source>
        <translation>嚴重錯誤</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <source>Cannot open file %1</source>
        <translation>無法開啟檔案 %1</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Parsing error for file %1</source>
        <translation>解析檔案 %1 時發生錯誤</translation>
    </message>
</context>
</TS>
