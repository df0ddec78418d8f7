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
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../standin/KelvBenchmarkLite.cpp" line="23"/>
        <source>Running the benchmark...</source>
        <translation>Ejecutando la prueba de rendimiento...</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidget</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="103"/>
        <source>Layer Mask</source>
        <translation>Máscara de capa</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidgetClass</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="53"/>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="58"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="59"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="60"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="61"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>KelvColorPicker</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="131"/>
        <source>Select Foreground Color</source>
        <translation>Seleccionar color frontal</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="137"/>
        <source>Select Background Color</source>
        <translation>Seleccionar color de fondo</translation>
    </message>
</context>
<context>
    <name>KelvColorPickerClass</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="111"/>
        <source>KelvColorPicker</source>
        <translation>KelvColorPicker</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="113"/>
        <source>Foreground Color</source>
        <translation>Color frontal</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="115"/>
        <source>ColorPicker</source>
        <translation>ColorPicker</translation>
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
    <name>KelvHistogramWindowWidgetClass</name>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="90"/>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="92"/>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="91"/>
        <source>Bar Mode</source>
        <translation>Barras</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="93"/>
        <source>Channel:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="94"/>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="95"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="96"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="97"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="98"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="99"/>
        <source>Luminosity</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="123"/>
        <source> Bar Mode </source>
        <translation> Barras </translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="124"/>
        <source> Plot Mode </source>
        <translation> Curva </translation>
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
    <name>KelvLayerAddWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="69"/>
        <source>Add a Layer</source>
        <translation>Añadir una capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="76"/>
        <source>default name</source>
        <translation>nombre predeterminado</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="78"/>
        <source>Layer Name:</source>
        <translation>Nombre de la capa:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="82"/>
        <source>Layer Size</source>
        <translation>Tamaño de la capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="90"/>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="93"/>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="99"/>
        <source>Pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="96"/>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="105"/>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="106"/>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="109"/>
        <source>Initial Contents:</source>
        <translation>Contenido inicial:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="118"/>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="120"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="173"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="174"/>
        <source>The layer&apos;s width and height must be whole numbers from 1 up to the document&apos;s size.</source>
        <translation>El ancho y el alto de la capa deben ser números enteros entre 1 y el tamaño del documento.</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidget</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="227"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="228"/>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="229"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="230"/>
        <source>Pixelate Text Layer</source>
        <translation>Rasterizar capa de texto</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="231"/>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="232"/>
        <source>Create Layer Mask</source>
        <translation>Crear máscara de capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="233"/>
        <source>Remove Layer Mask</source>
        <translation>Quitar máscara de capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="296"/>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="459"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="460"/>
        <source>Do you really want to delete current layer?</source>
        <translation>¿Seguro que desea eliminar la capa actual?</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="461"/>
        <source>Press Yes to delete it, or No to cancel this operation</source>
        <translation>Pulse Sí para eliminarla o No para cancelar la operación</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="487"/>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>You should open/new a document before create a new layer.</source>
        <translation>Abra o cree un documento antes de crear una capa nueva.</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="600"/>
        <location filename="../shell/KelvLayersWidget.cpp" line="626"/>
        <source>default name</source>
        <translation>nombre predeterminado</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="627"/>
        <source>layer</source>
        <translation>capa</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="154"/>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="162"/>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="171"/>
        <source>Blending</source>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="190"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="191"/>
        <source>Mask</source>
        <translation>Máscara</translation>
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
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="207"/>
        <source>Delete this color: </source>
        <translation>Eliminar este color: </translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="208"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
        <source>The swatches could not be saved to %1.</source>
        <translation>No se pudieron guardar las muestras en %1.</translation>
    </message>
</context>
<context>
    <name>KelvTipsBuilder</name>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="46"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>Aquí Kelvari mostrará consejos sobre la herramienta actual.</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="51"/>
        <source>Show when start Kelvari</source>
        <translation>Mostrar al iniciar Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="54"/>
        <source>Close (F4)</source>
        <translation>Cerrar (F4)</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="37"/>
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
    <name>KelvToolTreeWidget</name>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="87"/>
        <source>Tool Widget</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="137"/>
        <source>Swatch</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="139"/>
        <source>Histogram</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="161"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="179"/>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="181"/>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="197"/>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="199"/>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="202"/>
        <source>Create Layer Mask</source>
        <translation>Crear máscara de capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="205"/>
        <source>Delete Layer</source>
        <translation>Eliminar capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="207"/>
        <source>New Layer</source>
        <translation>Nueva capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="206"/>
        <source>Failed to load %1</source>
        <translation>No se pudo cargar %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="287"/>
        <source> is not a Kelvari document.</source>
        <translation> no es un documento de Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="289"/>
        <source> is saved by higher version of Kelvari, please update your Kelvari to open this document.</source>
        <translation> se guardó con una versión más reciente de Kelvari; actualice Kelvari para abrir este documento.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="291"/>
        <source> is not a  valid kvd file.</source>
        <translation> no es un archivo kvd válido.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="371"/>
        <source>Color Effects</source>
        <translation>Efectos de color</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="379"/>
        <source>Open an image, or a .kvd document</source>
        <translation>Abrir una imagen o un documento .kvd</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Reload this file? 
</source>
        <translation>¿Volver a cargar este archivo? 
</translation>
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
        <location filename="../shell/KelvUIOpen.cpp" line="219"/>
        <source>layer</source>
        <translation>capa</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="107"/>
        <source>ToolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="196"/>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="190"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>Únase a nuestro grupo de QQ: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="192"/>
        <source>Kelvari Forum: </source>
        <translation>Foro de Kelvari: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="193"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>Use la &lt;font color=#ff6600&gt;rueda&lt;/font&gt; del ratón para &lt;font color=#ff6600&gt;acercar&lt;/font&gt; o alejar el lienzo.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="194"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>Mantenga pulsado el &lt;font color=#ff6600&gt;botón derecho&lt;/font&gt; para &lt;font color=#ff6600&gt;mover&lt;/font&gt; el lienzo.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="195"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Doble clic en el lienzo&lt;/font&gt; para &lt;font color=#ff6600&gt;ampliar al 100%&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="196"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + doble clic en el lienzo&lt;/font&gt; para &lt;font color=#ff6600&gt;ajustar a la pantalla&lt;/font&gt;</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="198"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>Arrastre la imagen desde el &lt;font color=#ff6600&gt;muro de imágenes&lt;/font&gt; para abrirla.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="237"/>
        <source>Tips: </source>
        <translation>Consejo: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Update Checker</source>
        <translation>Comprobador de actualizaciones</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Current version is already the newest one!</source>
        <translation>¡La versión actual ya es la más reciente!</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <source>This document has been modified. Save it? </source>
        <translation>Este documento se ha modificado. ¿Desea guardarlo? </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <source>You are in batch processing mode, quit anyway?</source>
        <translation>Está en modo de procesamiento por lotes. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <location filename="../shell/KelvUIOpen.cpp" line="212"/>
        <location filename="../shell/KelvUIOpen.cpp" line="293"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <source>Cannot write the settings to %1 and %2.</source>
        <translation>No se pueden escribir los ajustes en %1 y %2.</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="408"/>
        <source>Benchmark</source>
        <translation>Prueba de rendimiento</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="439"/>
        <source>Realtime processing demo</source>
        <translation>Demostración de procesamiento en tiempo real</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="440"/>
        <source>Drag a rectangular area and double click left button.
Please note that this feature can only be used for demonstration.
Ctrl+Shift+Q to quit demo!</source>
        <translation>Arrastre un área rectangular y haga doble clic con el botón izquierdo.
Tenga en cuenta que esta función solo sirve como demostración.
¡Ctrl+Mayús+Q para salir de la demostración!</translation>
    </message>
</context>
<context>
    <name>KelvWelcomeScreen</name>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="45"/>
        <source>Welcome Screen</source>
        <translation>Bienvenida</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="50"/>
        <source>Open an image</source>
        <translation>Abrir una imagen</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="51"/>
        <source>Create an image</source>
        <translation>Crear una imagen</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="53"/>
        <source>Get started in 1 minute</source>
        <translation>Empiece en 1 minuto</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="54"/>
        <source>Document</source>
        <translation>Documentación</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="55"/>
        <source>Online tutorials</source>
        <translation>Tutoriales en línea</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="58"/>
        <source>Show this dialog when start</source>
        <translation>Mostrar este cuadro al iniciar</translation>
    </message>
</context>
<context>
    <name>KelvXmlFileReader</name>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Parsing error for file %1</source>
        <translation>Error al analizar el archivo %1</translation>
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
        <location filename="../shell/KelvStartup.cpp" line="94"/>
        <source>Alert</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="95"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari ya está en ejecución; abra este archivo desde Kelvari.</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Critical Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading style...</source>
        <translation>Cargando estilo...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="188"/>
        <source>Checking update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="191"/>
        <source>Checking OpenGL availability...</source>
        <translation>Comprobando OpenGL...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="195"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>Cargando interfaz y herramientas...</translation>
    </message>
</context>
</TS>
