<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>KelvSNSQqWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="198"/>
        <source>Publish to sina weibo simultaneously</source>
        <translation>Publier aussi sur Sina Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="230"/>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="243"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvSNSSinaWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="198"/>
        <source>Follow Kelvari</source>
        <translation>Suivre Kelvari</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="208"/>
        <source>Publish to qq weibo simultaneously</source>
        <translation>Publier aussi sur Tencent Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="244"/>
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="257"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboTool</name>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="19"/>
        <source>Login to Tencent Weibo</source>
        <translation>Se connecter à Tencent Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="20"/>
        <source>Share to Tencent Weibo</source>
        <translation>Partager sur Tencent Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="21"/>
        <source>Published to qq weibo successfully, do you want to view it?</source>
        <translation>Publication sur Tencent Weibo réussie. Voulez-vous la voir ?</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="22"/>
        <source>Publishing to qq Weibo ...</source>
        <translation>Publication sur Tencent Weibo ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="24"/>
        <source>Login to Weibo</source>
        <translation>Se connecter à Sina Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="25"/>
        <source>Share to sina Weibo</source>
        <translation>Partager sur Sina Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="26"/>
        <source>Published to sina weibo successfully, do you want to view it?</source>
        <translation>Publication sur Sina Weibo réussie. Voulez-vous la voir ?</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="27"/>
        <source>Publishing to sina Weibo ...</source>
        <translation>Publication sur Sina Weibo ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="261"/>
        <source>The server could not be reached to check your login. Please try again later.</source>
        <translation>Impossible de joindre le serveur pour vérifier votre connexion. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="399"/>
        <source>The server could not be reached.</source>
        <translation>Impossible de joindre le serveur.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="204"/>
        <source>Signing in shows the service&apos;s web page, which Kelvari does not show while it runs as root. Please start Kelvari from a normal user account to sign in.</source>
        <translation>La connexion affiche la page web du service, que Kelvari n&apos;affiche pas lorsqu&apos;il s&apos;exécute en tant que root. Veuillez lancer Kelvari depuis un compte utilisateur normal pour vous connecter.</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboWidget</name>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="45"/>
        <source>Share from Kelvari.</source>
        <translation>Partagé depuis Kelvari.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="53"/>
        <source>Log Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="68"/>
        <source>Hi, %1</source>
        <translation>Bonjour, %1</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="100"/>
        <source>%1 characters left.</source>
        <translation>%1 caractères restants.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Critical Error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Parsing error for file %1</source>
        <translation>Erreur d&apos;analyse du fichier %1</translation>
    </message>
</context>
</TS>
