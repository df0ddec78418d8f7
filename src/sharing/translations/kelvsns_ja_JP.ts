<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvSNSQqWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="198"/>
        <source>Publish to sina weibo simultaneously</source>
        <translation>Sina Weibo にも同時に投稿</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="230"/>
        <source>Publish</source>
        <translation>投稿</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="243"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvSNSSinaWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="198"/>
        <source>Follow Kelvari</source>
        <translation>Kelvari をフォロー</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="208"/>
        <source>Publish to qq weibo simultaneously</source>
        <translation>Tencent Weibo にも同時に投稿</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="244"/>
        <source>Publish</source>
        <translation>投稿</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="257"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboTool</name>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="19"/>
        <source>Login to Tencent Weibo</source>
        <translation>Tencent Weibo にログイン</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="20"/>
        <source>Share to Tencent Weibo</source>
        <translation>Tencent Weibo で共有</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="21"/>
        <source>Published to qq weibo successfully, do you want to view it?</source>
        <translation>Tencent Weibo に投稿しました。表示しますか?</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="22"/>
        <source>Publishing to qq Weibo ...</source>
        <translation>Tencent Weibo に投稿しています ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="24"/>
        <source>Login to Weibo</source>
        <translation>Sina Weibo にログイン</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="25"/>
        <source>Share to sina Weibo</source>
        <translation>Sina Weibo で共有</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="26"/>
        <source>Published to sina weibo successfully, do you want to view it?</source>
        <translation>Sina Weibo に投稿しました。表示しますか?</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="27"/>
        <source>Publishing to sina Weibo ...</source>
        <translation>Sina Weibo に投稿しています ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="261"/>
        <source>The server could not be reached to check your login. Please try again later.</source>
        <translation>ログインを確認するためのサーバーに接続できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="399"/>
        <source>The server could not be reached.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="204"/>
        <source>Signing in shows the service&apos;s web page, which Kelvari does not show while it runs as root. Please start Kelvari from a normal user account to sign in.</source>
        <translation>サインインにはサービスのウェブページを表示しますが、Kelvari は root として実行中はこれを表示しません。サインインするには、通常のユーザーアカウントから Kelvari を起動してください。</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboWidget</name>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="45"/>
        <source>Share from Kelvari.</source>
        <translation>Kelvari から共有。</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="53"/>
        <source>Log Out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="68"/>
        <source>Hi, %1</source>
        <translation>こんにちは、%1 さん</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="100"/>
        <source>%1 characters left.</source>
        <translation>残り %1 文字。</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
</context>
</TS>
