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
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>Abrir archivos recientes</translation>
    </message>
</context>
<context>
    <name>KelvPictureWall</name>
    <message>
        <location filename="../standin/KelvPictureWall.cpp" line="29"/>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
</context>
<context>
    <name>KelvSettingsDialog</name>
    <message>
        <location filename="../standin/KelvSettingsDialog.cpp" line="6"/>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="8"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Aquí Kelvari mostrará consejos sobre la herramienta actual.</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="10"/>
        <source>Tips</source>
        <translation>Consejos</translation>
    </message>
</context>
<context>
    <name>KelvToolBarBuilder</name>
    <message>
        <location filename="../shell/KelvToolBarBuilder.cpp" line="140"/>
        <source>Hot Key: </source>
        <translation>Tecla de acceso rápido: </translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="21"/>
        <source>Tool Widget</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="392"/>
        <source>Color Effects</source>
        <translation>Efectos de color</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIServices.cpp" line="57"/>
        <source>Untitled Document</source>
        <translation>Documento sin título</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>Muro de imágenes</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>Memoria GPU libre:%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>Información del lienzo</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>Posición del ratón</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>Lienzo: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, Escala: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="72"/>
        <source>layer</source>
        <translation>capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="99"/>
        <source>ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="160"/>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="179"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>Únase a nuestro grupo de QQ: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="181"/>
        <source>Kelvari Forum: </source>
        <translation>Foro de Kelvari: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="182"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>Use la &lt;font color=#ff6600&gt;rueda&lt;/font&gt; del ratón para &lt;font color=#ff6600&gt;acercar&lt;/font&gt; o alejar el lienzo.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="183"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>Mantenga pulsado el &lt;font color=#ff6600&gt;botón derecho&lt;/font&gt; para &lt;font color=#ff6600&gt;mover&lt;/font&gt; el lienzo.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="184"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Doble clic en el lienzo&lt;/font&gt; para &lt;font color=#ff6600&gt;ampliar al 100%&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="185"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + doble clic en el lienzo&lt;/font&gt; para &lt;font color=#ff6600&gt;ajustar a la pantalla&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="187"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>Arrastre la imagen desde el &lt;font color=#ff6600&gt;muro de imágenes&lt;/font&gt; para abrirla.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="225"/>
        <source>Tips: </source>
        <translation>Consejo: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Update Checker</source>
        <translation>Comprobador de actualizaciones</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="70"/>
        <source>Current version is already the newest one!</source>
        <translation>¡La versión actual ya es la más reciente!</translation>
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
        <location filename="../shell/KelvStartup.cpp" line="88"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="89"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari ya está en ejecución; abra este archivo desde Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="137"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="176"/>
        <source>Loading style...</source>
        <translation>Cargando estilo...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="178"/>
        <source>Checking update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="181"/>
        <source>Checking OpenGL availability...</source>
        <translation>Comprobando OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>Cargando interfaz y herramientas...</translation>
    </message>
</context>
</TS>
