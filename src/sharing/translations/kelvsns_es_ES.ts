<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvSNSQqWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="198"/>
        <source>Publish to sina weibo simultaneously</source>
        <translation>Publicar también en Sina Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="230"/>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeiboWidget.ui" line="243"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvSNSSinaWeiboWidgetClass</name>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="198"/>
        <source>Follow Kelvari</source>
        <translation>Seguir a Kelvari</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="208"/>
        <source>Publish to qq weibo simultaneously</source>
        <translation>Publicar también en Tencent Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="244"/>
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeiboWidget.ui" line="257"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboTool</name>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="19"/>
        <source>Login to Tencent Weibo</source>
        <translation>Iniciar sesión en Tencent Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="20"/>
        <source>Share to Tencent Weibo</source>
        <translation>Compartir en Tencent Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="21"/>
        <source>Published to qq weibo successfully, do you want to view it?</source>
        <translation>Se ha publicado en Tencent Weibo. ¿Desea verlo?</translation>
    </message>
    <message>
        <location filename="../KelvSNSQqWeibo.cpp" line="22"/>
        <source>Publishing to qq Weibo ...</source>
        <translation>Publicando en Tencent Weibo ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="24"/>
        <source>Login to Weibo</source>
        <translation>Iniciar sesión en Sina Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="25"/>
        <source>Share to sina Weibo</source>
        <translation>Compartir en Sina Weibo</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="26"/>
        <source>Published to sina weibo successfully, do you want to view it?</source>
        <translation>Se ha publicado en Sina Weibo. ¿Desea verlo?</translation>
    </message>
    <message>
        <location filename="../KelvSNSSinaWeibo.cpp" line="27"/>
        <source>Publishing to sina Weibo ...</source>
        <translation>Publicando en Sina Weibo ...</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="261"/>
        <source>The server could not be reached to check your login. Please try again later.</source>
        <translation>No se pudo contactar con el servidor para comprobar su inicio de sesión. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="399"/>
        <source>The server could not be reached.</source>
        <translation>No se pudo contactar con el servidor.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboTool.cpp" line="204"/>
        <source>Signing in shows the service&apos;s web page, which Kelvari does not show while it runs as root. Please start Kelvari from a normal user account to sign in.</source>
        <translation>Para iniciar sesión se muestra la página web del servicio, que Kelvari no muestra mientras se ejecuta como root. Inicie Kelvari desde una cuenta de usuario normal para iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>KelvSNSWeiboWidget</name>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="45"/>
        <source>Share from Kelvari.</source>
        <translation>Compartido desde Kelvari.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="53"/>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="68"/>
        <source>Hi, %1</source>
        <translation>Hola, %1</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="100"/>
        <source>%1 characters left.</source>
        <translation>Quedan %1 caracteres.</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Critical Error</source>
        <translation>Error crítico</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="108"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../KelvSNSWeiboWidget.cpp" line="130"/>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
    </message>
</context>
</TS>
