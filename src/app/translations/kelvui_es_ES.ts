<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari está desarrollado por Norvast Technology Co., Ltd.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. Todos los derechos reservados.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>Versión del producto:</translation>
    </message>
</context>
<context>
    <name>KelvGpuVerifier</name>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="102"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="109"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>Su sistema tiene una GPU NVIDIA, pero no está activada. Configure Kelvari para usar la GPU NVIDIA en el panel de control de NVIDIA y obtendrá un mejor rendimiento. Consulte la ayuda en línea: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>Su sistema tiene una GPU AMD/ATI, pero no está activada. Actívela para obtener un mejor rendimiento. Consulte la ayuda en línea: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari necesita OpenGL 2.0 o superior, que su sistema no admite.</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari necesita OpenGL Shading Language 1.2 o superior; la suya es </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>Informe de error</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>Lo sentimos</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari tuvo un problema y se cerró. </translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>Para ayudarnos a diagnosticar y corregir el problema, puede enviarnos un informe de error.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>Puede añadir su comentario aquí.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>Haga clic en «Aceptar» para enviar este informe.</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="79"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUI.cpp" line="178"/>
        <source>Untitled Document</source>
        <translation>Documento sin título</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="200"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="279"/>
        <source>layer</source>
        <translation>capa</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="78"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="79"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari ya está en ejecución; abra este archivo desde Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="138"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="138"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="177"/>
        <source>Loading style...</source>
        <translation>Cargando estilo...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="179"/>
        <source>Checking update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="182"/>
        <source>Checking OpenGL availability...</source>
        <translation>Comprobando OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>Cargando interfaz y herramientas...</translation>
    </message>
</context>
</TS>
