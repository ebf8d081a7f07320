<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>HelpWindow</name>
    <message>
        <source>Pomocník – Súradnice</source>
        <translation>Help – Súradnice</translation>
    </message>
</context>
<context>
    <name>Kontrola</name>
    <message>
        <source>&lt;b&gt;Tolerancie:&lt;/b&gt; </source>
        <translation>&lt;b&gt;Tolerances:&lt;/b&gt; </translation>
    </message>
</context>
<context>
    <name>TExportPlanu</name>
    <message>
        <source>Exportovať plán</source>
        <translation>Export plan</translation>
    </message>
    <message>
        <source>&amp;Formát:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>PDF – hárok v mierke</source>
        <translation>PDF – sheet to scale</translation>
    </message>
    <message>
        <source>SVG – hárok v mierke</source>
        <translation>SVG – sheet to scale</translation>
    </message>
    <message>
        <source>PNG – plán ako v okne</source>
        <translation>PNG – plan as in the window</translation>
    </message>
    <message>
        <source>PNG – hárok v mierke</source>
        <translation>PNG – sheet to scale</translation>
    </message>
    <message>
        <source>DXF – výkres v súradniciach</source>
        <translation>DXF – drawing in coordinates</translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>na výšku</source>
        <translation>portrait</translation>
    </message>
    <message>
        <source>na šírku</source>
        <translation>landscape</translation>
    </message>
    <message>
        <source>&amp;Mierka:</source>
        <translation>&amp;Scale:</translation>
    </message>
    <message>
        <source>&amp;Zväčšenie elíps:</source>
        <translation>&amp;Ellipse magnification:</translation>
    </message>
    <message>
        <source> ×</source>
        <translation> ×</translation>
    </message>
    <message>
        <source>&amp;Rozlíšenie PNG:</source>
        <translation>PNG &amp;resolution:</translation>
    </message>
    <message>
        <source>150 dpi</source>
        <translation>150 dpi</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>DXF: osi bez otočenia (x = Y, y = X)</source>
        <translation>DXF: axes not turned (x = Y, y = X)</translation>
    </message>
    <message>
        <source>&amp;Vypracoval:</source>
        <translation>&amp;Drawn by:</translation>
    </message>
    <message>
        <source>najväčšia, v ktorej sa zmestí</source>
        <translation>the largest that fits</translation>
    </message>
    <message>
        <source>Exportovať</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>THlavne</name>
    <message>
        <source>Výpočet súradnic bodu riešením rajónu</source>
        <translation>Coordinates of a point by the polar method</translation>
    </message>
    <message>
        <source>Č. B.</source>
        <translation>Pt. no.</translation>
    </message>
    <message>
        <source>Y  [m]</source>
        <translation>Y  [m]</translation>
    </message>
    <message>
        <source>X  [m]</source>
        <translation>X  [m]</translation>
    </message>
    <message>
        <source>mXY  [m]</source>
        <translation>mXY  [m]</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Merané hodnoty (prip. ich stredné chyby)</source>
        <translation>Measured values (and their mean errors)</translation>
    </message>
    <message>
        <source>&amp;Rataj</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>Slabý útvar – pozri protokol (F7)</source>
        <translation>Weak figure – see the protocol (F7)</translation>
    </message>
    <message>
        <source>Výsledky:</source>
        <translation>Results:</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>&amp;Súbor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Posledné súbory</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Prí&amp;klady</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>Úlohy</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>&amp;Nastavenia</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Výstup</source>
        <translation>&amp;Output</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Nový</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Otvoriť…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Uložiť</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Uložiť &amp;ako…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Rajon</source>
        <translation>&amp;Polar point</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;orientovaných smerov</source>
        <translation>Forward intersection from &amp;bearings</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Pretínanie napred z &amp;uhlov</source>
        <translation>Forward intersection from &amp;angles</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;dĺžok</source>
        <translation>Forward intersection from &amp;distances</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Pretínanie na&amp;zad</source>
        <translation>&amp;Resection</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Hansenova úloha</source>
        <translation>&amp;Hansen&apos;s problem</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Počítaj presnosť</source>
        <translation>Compute accuracy</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;Zobraz pozadie</source>
        <translation>Show &amp;background</translation>
    </message>
    <message>
        <source>Zobraz &amp;schemu</source>
        <translation>Show &amp;scheme</translation>
    </message>
    <message>
        <source>&amp;Nakresli situáciu</source>
        <translation>&amp;Draw the situation</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation>Accuracy &amp;map</translation>
    </message>
    <message>
        <source>&amp;Exportovať plán…</source>
        <translation>&amp;Export plan…</translation>
    </message>
    <message>
        <source>&amp;Tlačiť plán…</source>
        <translation>&amp;Print plan…</translation>
    </message>
    <message>
        <source>&amp;Protokol výpočtu</source>
        <translation>Computation &amp;protocol</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>&amp;Kopírovať výsledky</source>
        <translation>&amp;Copy results</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Pomocník</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>No&amp;vé cvičenia…</source>
        <translation>&amp;New exercises…</translation>
    </message>
    <message>
        <source>&amp;Skontrolovať výpočet</source>
        <translation>Chec&amp;k a computation</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Podľa systému</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>    výpočty súradníc bodov v rovinnej geodézii</source>
        <translation>    coordinate computations of plane surveying</translation>
    </message>
    <message>
        <source>*  Kontakt:</source>
        <translation>*  Contact:</translation>
    </message>
    <message>
        <source>    projekt Súradnice, zdrojové kódy a README</source>
        <translation>    the Súradnice project, source code and README</translation>
    </message>
    <message>
        <source>*  Verzia: 0.91 (beta)</source>
        <translation>*  Version: 0.91 (beta)</translation>
    </message>
    <message>
        <source>*  Dátum : 4.4.2001</source>
        <translation>*  Date : 4.4.2001</translation>
    </message>
    <message>
        <source>Jazyk sa zmení pri ďalšom spustení programu.</source>
        <translation>The language changes at the next start of the program.</translation>
    </message>
    <message>
        <source>Presnosť: pri ďalšom Rataj, polia pri výbere úlohy</source>
        <translation>Accuracy: at the next Compute, fields at the next task choice</translation>
    </message>
    <message>
        <source>Bez presnosti pri ďalšom Rataj, polia pri výbere úlohy</source>
        <translation>No accuracy at the next Compute, fields at the next task choice</translation>
    </message>
    <message>
        <source>Presnosť je zapnutá: ďalší výpočet (Rataj) ju už počíta. Polia stredných chýb sa ukážu pri najbližšom výbere úlohy (F1 až F6).</source>
        <translation>Accuracy is on: the next computation (Compute) includes it. The mean-error fields appear at the next choice of a task (F1 to F6).</translation>
    </message>
    <message>
        <source>Presnosť je vypnutá: ďalší výpočet (Rataj) ju už nepočíta. Polia stredných chýb sa skryjú pri najbližšom výbere úlohy (F1 až F6).</source>
        <translation>Accuracy is off: the next computation (Compute) leaves it out. The mean-error fields are hidden at the next choice of a task (F1 to F6).</translation>
    </message>
    <message>
        <source>Cvičenia Súradníc (*.%1);;Všetky súbory (*)</source>
        <translation>Súradnice exercises (*.%1);;All files (*)</translation>
    </message>
    <message>
        <source>Otvoriť cvičenie</source>
        <translation>Open exercise</translation>
    </message>
    <message>
        <source>Uložiť cvičenie</source>
        <translation>Save exercise</translation>
    </message>
    <message>
        <source>Uložiť zmeny?</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>Zadané hodnoty ešte nie sú uložené v súbore.</source>
        <translation>The values typed are not saved in a file yet.</translation>
    </message>
    <message>
        <source>Cvičenie „%1“ sa od uloženia zmenilo.</source>
        <translation>The exercise “%1” has changed since it was saved.</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Neuložiť</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>The file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>Súbor obsahuje %1 cvičení; otvorené je prvé z nich.</source>
        <translation>The file holds %1 exercises; the first of them is open.</translation>
    </message>
    <message>
        <source>Uloženie zapíše otvorené cvičenie na jeho miesto a ostatné ponechá v súbore, ako sú. Všetky cvičenia súboru vypočíta nástroj suradnice-batch.</source>
        <translation>Saving writes the open exercise back in its place and keeps the others in the file as they are. The tool suradnice-batch computes all exercises of the file.</translation>
    </message>
    <message>
        <source>Cvičenie sa nepodarilo uložiť do súboru „%1“.</source>
        <translation>The exercise could not be saved to the file “%1”.</translation>
    </message>
    <message>
        <source> Predchádzajúci obsah súboru ostal nezmenený.</source>
        <translation> The previous content of the file is unchanged.</translation>
    </message>
</context>
<context>
    <name>TKontrola</name>
    <message>
        <source>Kontrola výpočtu</source>
        <translation>Check of a computation</translation>
    </message>
    <message>
        <source>Zapíšte do stĺpca „Vaša hodnota“ hodnoty, ktoré ste vypočítali, v poradí protokolu. Každý riadok sa porovná s hodnotou programu v tolerancii svojho druhu.</source>
        <translation>Type the values you computed into the column “Your value”, in the order of the protocol. Each row is compared with the program&apos;s value within the tolerance of its kind.</translation>
    </message>
    <message>
        <source>Ukázať &amp;hodnoty programu (pre učiteľa)</source>
        <translation>Show the program&apos;s &amp;values (for the teacher)</translation>
    </message>
    <message>
        <source>&amp;Vymazať hodnoty</source>
        <translation>C&amp;lear values</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Veličina</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Význam</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Vaša hodnota</source>
        <translation>Your value</translation>
    </message>
    <message>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tolerancia</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Posúdenie</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>.&lt;br&gt;&lt;b&gt;Následok&lt;/b&gt;: hodnota sa líši od hodnoty programu, ale je správne vypočítaná z vašich chybných hodnôt vyššie (program ju prepočítal z nich). &lt;b&gt;Nasleduje z chyby vyššie&lt;/b&gt;: hodnota sa líši a počíta sa z chybnej hodnoty vyššie; program ju z vašich hodnôt prepočítať nevie.</source>
        <translation>.&lt;br&gt;&lt;b&gt;Consequence&lt;/b&gt;: the value differs from the program&apos;s but is computed correctly from your wrong values above (the program recomputed it from them). &lt;b&gt;Follows from an error above&lt;/b&gt;: the value differs and is computed from a wrong value above; the program cannot recompute it from your values.</translation>
    </message>
    <message>
        <source>Kontrola výpočtu – %1</source>
        <translation>Check of a computation – %1</translation>
    </message>
    <message>
        <source>◀ tu sa výpočet pokazil: </source>
        <translation>◀ here the computation went wrong: </translation>
    </message>
    <message>
        <source>Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom sa tu ukážu jej veličiny.</source>
        <translation>The task is not computed: compute it with Compute; then its quantities are shown here.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Výpočet sa pokazil v kroku %1 (%2).&lt;/b&gt; Správnych hodnôt: %3, chybných: %4, následkov: %5, nevyplnených: %6.</source>
        <translation>&lt;b&gt;The computation went wrong at step %1 (%2).&lt;/b&gt; Right values: %3, wrong: %4, consequences: %5, not filled in: %6.</translation>
    </message>
    <message>
        <source>Zatiaľ nie je zapísaná žiadna hodnota.</source>
        <translation>No value has been typed yet.</translation>
    </message>
    <message>
        <source>Všetkých %1 zapísaných hodnôt je správnych.</source>
        <translation>All %1 values typed are right.</translation>
    </message>
</context>
<context>
    <name>TNoveCvicenia</name>
    <message>
        <source>Nové cvičenia</source>
        <translation>New exercises</translation>
    </message>
    <message>
        <source>&lt;b&gt;Úlohy a počty cvičení&lt;/b&gt;</source>
        <translation>&lt;b&gt;Tasks and numbers of exercises&lt;/b&gt;</translation>
    </message>
    <message>
        <source>úloha 1</source>
        <translation>task 1</translation>
    </message>
    <message>
        <source>úloha 2</source>
        <translation>task 2</translation>
    </message>
    <message>
        <source>úloha 3</source>
        <translation>task 3</translation>
    </message>
    <message>
        <source>úloha 4</source>
        <translation>task 4</translation>
    </message>
    <message>
        <source>úloha 5</source>
        <translation>task 5</translation>
    </message>
    <message>
        <source>úloha 6</source>
        <translation>task 6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rozsah súradníc a dĺžok&lt;/b&gt;</source>
        <translation>&lt;b&gt;Range of coordinates and distances&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;miestny systém</source>
        <translation>&amp;local system</translation>
    </message>
    <message>
        <source>veľkosť S-&amp;JTSK</source>
        <translation>S-&amp;JTSK size</translation>
    </message>
    <message>
        <source>Y od – do [m]</source>
        <translation>Y from – to [m]</translation>
    </message>
    <message>
        <source>X od – do [m]</source>
        <translation>X from – to [m]</translation>
    </message>
    <message>
        <source>dĺžky od – do [m]</source>
        <translation>distances from – to [m]</translation>
    </message>
    <message>
        <source>Dĺžky zámer a základníc útvaru.</source>
        <translation>Lengths of the sights and bases of the figure.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Merania a presnosť&lt;/b&gt;</source>
        <translation>&lt;b&gt;Measurements and accuracy&lt;/b&gt;</translation>
    </message>
    <message>
        <source>uhly zaokrúhliť na</source>
        <translation>round angles to</translation>
    </message>
    <message>
        <source>dĺžky na 1 mm</source>
        <translation>distances to 1 mm</translation>
    </message>
    <message>
        <source>počítať &amp;presnosť</source>
        <translation>compute &amp;accuracy</translation>
    </message>
    <message>
        <source>mXY daných bodov [m]</source>
        <translation>mXY of given points [m]</translation>
    </message>
    <message>
        <source>stredná chyba uhla [gon]</source>
        <translation>mean error of an angle [gon]</translation>
    </message>
    <message>
        <source>stredná chyba dĺžky [m]</source>
        <translation>mean error of a distance [m]</translation>
    </message>
    <message>
        <source>hranica mXY nových bodov [m]</source>
        <translation>mXY limit of new points [m]</translation>
    </message>
    <message>
        <source>predvolená</source>
        <translation>default</translation>
    </message>
    <message>
        <source>Najväčšia stredná súradnicová chyba nového bodu, akú smie mať útvar cvičenia, počítaná zo stredných chýb vyššie aj bez presnosti v cvičeniach. Prázdne pole: trojnásobok mXY bodu určeného jednou najdlhšou zámerou z daného bodu.</source>
        <translation>The largest mean coordinate error of a new point that an exercise&apos;s figure may have, computed from the mean errors above even without accuracy in the exercises. Empty field: three times the mXY of a point fixed by one longest sight from a given point.</translation>
    </message>
    <message>
        <source>pridať &amp;náhodné chyby podľa stredných chýb</source>
        <translation>add &amp;random errors by the mean errors</translation>
    </message>
    <message>
        <source>semeno</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>To isté semeno dá na každom počítači tie isté cvičenia.</source>
        <translation>The same seed gives the same exercises on every computer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Výstup&lt;/b&gt;</source>
        <translation>&lt;b&gt;Output&lt;/b&gt;</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>&amp;Vybrať…</source>
        <translation>&amp;Choose…</translation>
    </message>
    <message>
        <source>všetky cvičenia v &amp;jednom súbore</source>
        <translation>all exercises in &amp;one file</translation>
    </message>
    <message>
        <source>&amp;Vytvoriť</source>
        <translation>C&amp;reate</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Pole „%1“ nemá číslo: „%2“</source>
        <translation>The field “%1” holds no number: “%2”</translation>
    </message>
    <message>
        <source>Semeno má byť celé nezáporné číslo: „%1“</source>
        <translation>The seed must be a whole number, not negative: “%1”</translation>
    </message>
    <message>
        <source>Priečinok pre cvičenia</source>
        <translation>Folder for the exercises</translation>
    </message>
    <message>
        <source>Cvičenia sa nevytvorili.</source>
        <translation>No exercises were made.</translation>
    </message>
    <message>
        <source>Zvoľte priečinok.</source>
        <translation>Choose a folder.</translation>
    </message>
    <message>
        <source>Priečinok už obsahuje súbory skoršej triedy. Nahradiť ich?</source>
        <translation>The folder already holds the files of an earlier class. Replace them?</translation>
    </message>
    <message>
        <source>Súbory %1 nahradí nová trieda; tie, ktoré neprepíše, sa odstránia, aby v priečinku nezostalo staré zadanie. Ostatné súbory priečinka zostanú.</source>
        <translation>The new class replaces the files %1; those it does not overwrite are removed, so that no old assignment stays in the folder. The folder&apos;s other files stay.</translation>
    </message>
    <message>
        <source>Nahradiť</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vytvorených %1 cvičení (semeno %2) v priečinku %3: %4.</source>
        <translation>Made %1 exercises (seed %2) in the folder %3: %4.</translation>
    </message>
    <message>
        <source>Cvičenia sa nepodarilo zapísať.</source>
        <translation>The exercises could not be written.</translation>
    </message>
</context>
<context>
    <name>TObsPlan</name>
    <message>
        <source>Polohopisný plán</source>
        <translation>Situation plan</translation>
    </message>
    <message>
        <source>MemoText</source>
        <translation>MemoText</translation>
    </message>
    <message>
        <source>Tlač  </source>
        <translation>Print  </translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation>Accuracy &amp;map</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Exportovať plán…</source>
        <translation>Export plan…</translation>
    </message>
    <message>
        <source>Tlačiť plán…</source>
        <translation>Print plan…</translation>
    </message>
    <message>
        <source>Posledné varovanie!</source>
        <translation>Last warning!</translation>
    </message>
    <message>
        <source>Naozaj chceš tlačiť?</source>
        <translation>Do you really want to print?</translation>
    </message>
    <message>
        <source>Nie je nainštalovaná žiadna tlačiareň</source>
        <translation>No printer is installed</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť</source>
        <translation>The printing could not be started</translation>
    </message>
    <message>
        <source>Exportovať plán</source>
        <translation>Export plan</translation>
    </message>
    <message>
        <source>Plán sa nepodarilo exportovať.</source>
        <translation>The plan could not be exported.</translation>
    </message>
    <message>
        <source>Tlačiť plán</source>
        <translation>Print plan</translation>
    </message>
    <message>
        <source>Plán sa nedá vytlačiť.</source>
        <translation>The plan cannot be printed.</translation>
    </message>
</context>
<context>
    <name>TProtokol</name>
    <message>
        <source>Protokol výpočtu</source>
        <translation>Computation protocol</translation>
    </message>
    <message>
        <source>&amp;Hranica mXY [m]:</source>
        <translation>mXY &amp;limit [m]:</translation>
    </message>
    <message>
        <source>Protokol posúdi, či stredná súradnicová chyba každého nového bodu neprekračuje túto hranicu.</source>
        <translation>The protocol judges whether the mean coordinate error of each new point stays within this limit.</translation>
    </message>
    <message>
        <source>Hranica strednej súradnicovej chyby v metroch, napríklad 0,03.</source>
        <translation>The limit of the mean coordinate error in metres, for example 0.03.</translation>
    </message>
    <message>
        <source>&amp;Kopírovať</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Tlačiť…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Uložiť…</source>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tlačiť protokol</source>
        <translation>Print protocol</translation>
    </message>
    <message>
        <source>Protokol sa nepodarilo uložiť.</source>
        <translation>The protocol could not be saved.</translation>
    </message>
    <message>
        <source>Uložiť protokol</source>
        <translation>Save protocol</translation>
    </message>
</context>
<context>
    <name>accuracybands</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>accuracymap</name>
    <message>
        <source>mXY vo vypočítanom bode </source>
        <translation>mXY at the computed point </translation>
    </message>
    <message>
        <source>nedá sa určiť</source>
        <translation>cannot be estimated</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>najmenšia mXY na mape: </source>
        <translation>smallest mXY on the map: </translation>
    </message>
    <message>
        <source> mm v bode Y = </source>
        <translation> mm at the point Y = </translation>
    </message>
    <message>
        <source> m, X = </source>
        <translation> m, X = </translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>najmenšia mXY na mape: mapa nemá žiadnu hodnotu</source>
        <translation>smallest mXY on the map: the map has no value</translation>
    </message>
    <message>
        <source>Mapa presnosti mXY</source>
        <translation>Accuracy map mXY</translation>
    </message>
    <message>
        <source>nebezpečná kružnica</source>
        <translation>danger circle</translation>
    </message>
</context>
<context>
    <name>batch</name>
    <message>
        <source> alebo </source>
        <translation> or </translation>
    </message>
    <message>
        <source>suradnice-batch [voľby] SÚBOR…</source>
        <translation>suradnice-batch [options] FILE…</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… [voľby]</source>
        <translation>suradnice-batch generate --out FOLDER --task TASK=COUNT… [options]</translation>
    </message>
    <message>
        <source>suradnice-batch check KĽÚČ SÚBOR… [voľby]</source>
        <translation>suradnice-batch check KEY FILE… [options]</translation>
    </message>
    <message>
        <source>Vypočíta každé cvičenie súborov cvičení programu Súradnice (.sur) príkazom Rataj okna programu, s presnosťou tam, kde ju má cvičenie zapnutú, a zapíše jeden riadok na cvičenie. Cvičenie, ktoré sa vypočítať nedá, zapíše na štandardný chybový výstup „ERROR: SÚBOR#N: “, hlásenia okna a ich vysvetlenia; beh pokračuje ďalším cvičením.</source>
        <translation>Computes every exercise of Súradnice exercise files (.sur) with the Compute command of the program&apos;s window, with accuracy where the exercise has it on, and writes one line per exercise. An exercise that cannot be computed writes “ERROR: FILE#N: ”, the window&apos;s messages and their explanations to standard error; the run goes on with the next exercise.</translation>
    </message>
    <message>
        <source>Podpríkazy:
  generate   cvičenia pre triedu zo semena: súbory študentov, kľúč
             a listy PDF (suradnice-batch generate --help)
  check      porovná hodnoty študentov s kľúčom (suradnice-batch check --help)</source>
        <translation>Subcommands:
  generate   a class&apos;s exercises from a seed: the students&apos; files, the key
             and PDF sheets (suradnice-batch generate --help)
  check      compares the students&apos; values with the key (suradnice-batch check --help)</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač: všetky čísla výstupu (text a CSV), protokolov a plánov majú oddeľovač voľby -s, predvolene bodku; JSON Lines a súbory cvičení majú vždy bodku.</source>
        <translation>Decimal separator: every number of the output (text and CSV), of the protocols and of the plans has the separator of the option -s, by default a point; JSON Lines and exercise files always have a point.</translation>
    </message>
    <message>
        <source>Súbory --protocol a --plan sú SÚBOR-N.prípona (SÚBOR bez prípony, stdin pre -, N od 1). Keby dva vstupy dali to isté meno (rovnaký názov v dvoch priečinkoch, stdin.sur a -, protokol a plán PDF v jednom priečinku), beh nič nezapíše a skončí kódom 2; vstupný súbor sa nikdy neprepíše.</source>
        <translation>The files of --protocol and --plan are FILE-N.extension (FILE without its extension, stdin for -, N from 1). Should two inputs give the same name (the same name in two folders, stdin.sur and -, a PDF protocol and plan in one folder), the run writes nothing and ends with status 2; an input file is never overwritten.</translation>
    </message>
    <message>
        <source>formát</source>
        <translation>format</translation>
    </message>
    <message>
        <source>Formát výstupu: text (predvolený; polia oddelené tabulátorom, číslice okna), csv alebo jsonl (JSON Lines), oba v plnej presnosti.</source>
        <translation>Output format: text (the default; fields separated by tabs, the window&apos;s digits), csv or jsonl (JSON Lines), both with every digit.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač výstupu, protokolov a plánov: . (predvolený) alebo ,; CSV potom oddeľuje polia znakom ;.</source>
        <translation>Decimal separator of the output, the protocols and the plans: . (the default) or ,; CSV then separates its fields by ;.</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Protokol výpočtu každého cvičenia do priečinka.</source>
        <translation>The computation protocol of each exercise into the folder.</translation>
    </message>
    <message>
        <source>Formát protokolov: text (predvolený), html alebo pdf.</source>
        <translation>Format of the protocols: text (the default), html or pdf.</translation>
    </message>
    <message>
        <source>Dátum a čas, ktorý protokoly uvádzajú (predvolene teraz), napríklad pre kľúč, ktorého súbory sa od behu k behu nemenia.</source>
        <translation>The date and time the protocols state (by default now), for example for a key whose files do not change from run to run.</translation>
    </message>
    <message>
        <source>Situačný plán každého vypočítaného cvičenia do priečinka.</source>
        <translation>The situation plan of each computed exercise into the folder.</translation>
    </message>
    <message>
        <source>Súbor plánu: pdf (predvolený; list v skutočnej mierke), svg (ten istý list), png (list ako obrázok) alebo dxf (výkres v skutočných súradniciach).</source>
        <translation>Plan file: pdf (the default; a sheet at a true scale), svg (the same sheet), png (the sheet as a picture) or dxf (a drawing in real coordinates).</translation>
    </message>
    <message>
        <source>Papier listu: A4 (predvolený) alebo A3.</source>
        <translation>Paper of the sheet: A4 (the default) or A3.</translation>
    </message>
    <message>
        <source>List naležato.</source>
        <translation>Landscape sheet.</translation>
    </message>
    <message>
        <source>Menovateľ mierky, jeden z radu %1 (ako v dialógu exportu plánu); predvolene najväčšia mierka radu, v ktorej sa útvar zmestí na list. Podľa nej majú veľkosť aj texty DXF.</source>
        <translation>Scale denominator, one of the series %1 (as in the plan&apos;s export dialog); by default the largest scale of the series at which the figure fits on the sheet. The DXF texts are sized by it too.</translation>
    </message>
    <message>
        <source>Zväčšenie elíps chýb; predvolene okrúhly násobok, s ktorým má najväčšia na papieri asi 15 mm.</source>
        <translation>Magnification of the error ellipses; by default a round factor with which the largest is about 15 mm on paper.</translation>
    </message>
    <message>
        <source>Rozlíšenie plánu png: 150, 300 (predvolené) alebo 600.</source>
        <translation>Resolution of the png plan: 150, 300 (the default) or 600.</translation>
    </message>
    <message>
        <source>DXF: x = Y a y = X namiesto x = -Y a y = -X (otočenie okna plánu).</source>
        <translation>DXF: x = Y and y = X in place of x = -Y and y = -X (the turn of the plan window).</translation>
    </message>
    <message>
        <source>SÚBOR…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>Súbory cvičení; - číta štandardný vstup.</source>
        <translation>Exercise files; - reads standard input.</translation>
    </message>
    <message>
        <source>Neznámy formát výstupu %1 (text, csv alebo jsonl).</source>
        <translation>Unknown output format %1 (text, csv or jsonl).</translation>
    </message>
    <message>
        <source>Neznámy formát protokolu %1 (text, html alebo pdf).</source>
        <translation>Unknown protocol format %1 (text, html or pdf).</translation>
    </message>
    <message>
        <source>Voľby --protocol a --plan potrebujú priečinok.</source>
        <translation>The options --protocol and --plan need a folder.</translation>
    </message>
    <message>
        <source>Neznámy formát plánu %1 (pdf, svg, png alebo dxf).</source>
        <translation>Unknown plan format %1 (pdf, svg, png or dxf).</translation>
    </message>
    <message>
        <source>Papier je A4 alebo A3 (nie %1).</source>
        <translation>The paper is A4 or A3 (not %1).</translation>
    </message>
    <message>
        <source>Mierka je jedna z %1 (nie %2).</source>
        <translation>The scale is one of %1 (not %2).</translation>
    </message>
    <message>
        <source>Zväčšenie elíps je kladné číslo (nie %1).</source>
        <translation>The ellipse magnification is a positive number (not %1).</translation>
    </message>
    <message>
        <source>Rozlíšenie je 150, 300 alebo 600 (nie %1).</source>
        <translation>The resolution is 150, 300 or 600 (not %1).</translation>
    </message>
    <message>
        <source>Voľby --plan-… potrebujú --plan.</source>
        <translation>The options --plan-… need --plan.</translation>
    </message>
    <message>
        <source>Nie je zadaný žiadny súbor cvičení (- číta štandardný vstup).</source>
        <translation>No exercise file is given (- reads standard input).</translation>
    </message>
    <message>
        <source>%1 %2 by prepísal vstupný súbor.</source>
        <translation>%1 %2 would overwrite an input file.</translation>
    </message>
    <message>
        <source>Súradnice </source>
        <translation>Súradnice </translation>
    </message>
    <message>
        <source>protokol: </source>
        <translation>protocol: </translation>
    </message>
    <message>
        <source>d. M. yyyy</source>
        <translation>d. M. yyyy</translation>
    </message>
    <message>
        <source>plán: súbor</source>
        <translation>plan: file</translation>
    </message>
    <message>
        <source>plán: </source>
        <translation>plan: </translation>
    </message>
    <message>
        <source>ERROR: %1 a %2 by zapísali tie isté súbory %3-N; premenujte jeden z nich. Nič sa nezapísalo.
</source>
        <translation>ERROR: %1 and %2 would write the same files %3-N; rename one of them. Nothing was written.
</translation>
    </message>
    <message>
        <source>ERROR: %1: protokoly a plány by mali tie isté mená (SÚBOR-N%2); zvoľte pre ne rôzne priečinky. Nič sa nezapísalo.
</source>
        <translation>ERROR: %1: the protocols and the plans would have the same names (FILE-N%2); choose different folders for them. Nothing was written.
</translation>
    </message>
    <message>
        <source>ERROR: %1: priečinok sa nedá vytvoriť.
</source>
        <translation>ERROR: %1: the folder cannot be made.
</translation>
    </message>
    <message>
        <source>suradnice-batch: --plan: plány potrebujú QGuiApplication (písma).
</source>
        <translation>suradnice-batch: --plan: plans need a QGuiApplication (fonts).
</translation>
    </message>
    <message>
        <source>ERROR: %1: Priečinok sa nedá vytvoriť.
</source>
        <translation>ERROR: %1: The folder cannot be made.
</translation>
    </message>
    <message>
        <source>Zobrazí túto pomoc.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Zobrazí verziu.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Jazyk (--language) je sk, cs alebo en (nie %1).</source>
        <translation>The language (--language) is sk, cs or en (not %1).</translation>
    </message>
    <message>
        <source>papier</source>
        <translation>paper</translation>
    </message>
    <message>
        <source>znak</source>
        <translation>character</translation>
    </message>
    <message>
        <source>protokol</source>
        <translation>protocol</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>uhly a smerníky</source>
        <translation>angles and bearings</translation>
    </message>
    <message>
        <source>dĺžky</source>
        <translation>distances</translation>
    </message>
    <message>
        <source>súradnice a ich rozdiely</source>
        <translation>coordinates and their differences</translation>
    </message>
    <message>
        <source>bezrozmerné (tangensy, kotangensy, pomery)</source>
        <translation>dimensionless (tangents, cotangents, ratios)</translation>
    </message>
    <message>
        <source>prvky presnosti (rozptyly, mXY, polosi elipsy)</source>
        <translation>accuracy elements (variances, mXY, semi-axes of the ellipse)</translation>
    </message>
    <message>
        <source>uhly elipsy (2θ, ROT)</source>
        <translation>angles of the ellipse (2θ, ROT)</translation>
    </message>
    <message>
        <source> gon</source>
        <translation> gon</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source> % hodnoty, najmenej ± </source>
        <translation> % of the value, at least ± </translation>
    </message>
    <message>
        <source>nevyplnené</source>
        <translation>not filled in</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>right</translation>
    </message>
    <message>
        <source>chybné</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>nie je číslo</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>následok (správne z vašich hodnôt)</source>
        <translation>consequence (right from your values)</translation>
    </message>
    <message>
        <source>nasleduje z chyby vyššie</source>
        <translation>follows from an error above</translation>
    </message>
    <message>
        <source>súradnica </source>
        <translation>coordinate </translation>
    </message>
    <message>
        <source> nového bodu </source>
        <translation> of the new point </translation>
    </message>
    <message>
        <source>suradnice-batch check</source>
        <translation>suradnice-batch check</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Súhrn za každého študenta do tohto súboru (CSV) namiesto na koniec výstupu; nesmie to byť žiadny zo vstupov.</source>
        <translation>The summary of each student into this file (CSV) in place of the end of the output; it must be none of the inputs.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač čísel CSV: . (predvolený) alebo ,; polia potom oddeľuje ; namiesto ,.</source>
        <translation>Decimal separator of the CSV numbers: . (the default) or ,; the fields are then separated by ; in place of ,.</translation>
    </message>
    <message>
        <source>KĽÚČ</source>
        <translation>KEY</translation>
    </message>
    <message>
        <source>Kľúč, ktorý zapísal generate (kluc.sur).</source>
        <translation>The key that generate wrote (kluc.sur).</translation>
    </message>
    <message>
        <source>SÚBOR…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>Súbory cvičení študentov s ich hodnotami.</source>
        <translation>The students&apos; exercise files with their values.</translation>
    </message>
    <message>
        <source>suradnice-batch check KĽÚČ SÚBOR… [voľby]</source>
        <translation>suradnice-batch check KEY FILE… [options]</translation>
    </message>
    <message>
        <source>Porovná hodnoty, ktoré študenti zapísali do svojich súborov cvičení, s kľúčom: riadok CSV za každého študenta a veličinu (subor, cvicenie, uloha, krok, id, velicina, student, program, rozdiel, jednotka, tolerancia, posudenie, prva_chyba), potom po prázdnom riadku súhrn za každého študenta (subor, cvicenie, uloha, spravne, chybne, nasledky, nevyplnene, prva_chyba, problem, nezname_id).</source>
        <translation>Compares the values that the students wrote into their exercise files with the key: a CSV row per student and quantity (subor, cvicenie, uloha, krok, id, velicina, student, program, rozdiel, jednotka, tolerancia, posudenie, prva_chyba), then after an empty row a summary per student (subor, cvicenie, uloha, spravne, chybne, nasledky, nevyplnene, prva_chyba, problem, nezname_id).</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač: všetky čísla CSV majú oddeľovač voľby -s, predvolene bodku, aj hodnoty študenta. Bunka, ktorú by tabuľkový procesor spustil ako vzorec (začína = + - @ a nie je číslom), začína apostrofom.</source>
        <translation>Decimal separator: every number of the CSV has the separator of the option -s, by default a point, the student&apos;s values too. A cell that a spreadsheet would run as a formula (it begins with = + - @ and is no number) begins with an apostrophe.</translation>
    </message>
    <message>
        <source>Cvičenie, ktoré sa nedá prečítať, nie je v kľúči alebo má hodnoty s neznámym id, a súhrn, ktorý sa nedá zapísať, dajú kód 1; kľúč alebo súbor študenta, ktorý sa nedá čítať, a súhrn, ktorý by prepísal vstup, kód 2.</source>
        <translation>An exercise that cannot be read, is not in the key or has values with an unknown id, and a summary that cannot be written give status 1; a key or a student&apos;s file that cannot be read, and a summary that would overwrite an input, status 2.</translation>
    </message>
    <message>
        <source>Treba kľúč a aspoň jeden súbor študenta.</source>
        <translation>A key and at least one student&apos;s file are needed.</translation>
    </message>
    <message>
        <source>Voľba --summary potrebuje názov súboru.</source>
        <translation>The option --summary needs a file name.</translation>
    </message>
    <message>
        <source>check: súhrn </source>
        <translation>check: summary </translation>
    </message>
    <message>
        <source> by prepísal vstupný súbor </source>
        <translation> would overwrite an input file </translation>
    </message>
    <message>
        <source>check: kľúč: </source>
        <translation>check: key: </translation>
    </message>
    <message>
        <source>: hodnoty s id, ktoré úloha nemá, sa neposúdili: </source>
        <translation>: values with ids that the task does not have were not judged: </translation>
    </message>
    <message>
        <source> % hodnoty</source>
        <translation> % of the value</translation>
    </message>
</context>
<context>
    <name>classcheck</name>
    <message>
        <source>Cvičenie súboru nie je v kľúči (zmenené zadanie?).</source>
        <translation>The file&apos;s exercise is not in the key (a changed assignment?).</translation>
    </message>
    <message>
        <source>Cvičenie kľúča sa nedá vypočítať.</source>
        <translation>The key&apos;s exercise cannot be computed.</translation>
    </message>
    <message>
        <source>Súbor neobsahuje hodnoty študenta.</source>
        <translation>The file holds no values of a student.</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>classsheets</name>
    <message>
        <source>Súradnice %1</source>
        <translation>Súradnice %1</translation>
    </message>
    <message>
        <source>Náčrt, nie v mierke</source>
        <translation>Sketch, not to scale</translation>
    </message>
    <message>
        <source>Cvičenie č. %1</source>
        <translation>Exercise no. %1</translation>
    </message>
    <message>
        <source>Meno: ______________________</source>
        <translation>Name: ______________________</translation>
    </message>
    <message>
        <source>Dané body</source>
        <translation>Given points</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>Merané hodnoty</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>mean error</translation>
    </message>
    <message>
        <source>Úloha: vypočítajte súradnice %1 %2</source>
        <translation>Task: compute the coordinates of %1 %2</translation>
    </message>
    <message>
        <source>, ich strednú súradnicovú chybu a strednú elipsu chýb.</source>
        <translation>, their mean coordinate error and mean error ellipse.</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>     mXY = ________ m</source>
        <translation>     mXY = ________ m</translation>
    </message>
    <message>
        <source>  bod </source>
        <translation>  point </translation>
    </message>
    <message>
        <source>Cvičenie č. </source>
        <translation>Exercise no. </translation>
    </message>
    <message>
        <source>Skutočné nové body útvaru:
</source>
        <translation>The figure&apos;s true new points:
</translation>
    </message>
    <message>
        <source>Zadania cvičení</source>
        <translation>Exercise assignments</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Kľúč – výsledky cvičení&lt;/h1&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;č.&lt;/th&gt;&lt;th&gt;úloha&lt;/th&gt;&lt;th&gt;bod&lt;/th&gt;&lt;th&gt;Y [m]&lt;/th&gt;&lt;th&gt;X [m]&lt;/th&gt;&lt;th&gt;mXY [m]&lt;/th&gt;&lt;th&gt;skutočný Y [m]&lt;/th&gt;&lt;th&gt;skutočný X [m]&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;h1&gt;Key – results of the exercises&lt;/h1&gt;&lt;table class=&quot;kluc&quot; width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;3&quot;&gt;&lt;tr&gt;&lt;th&gt;no.&lt;/th&gt;&lt;th&gt;task&lt;/th&gt;&lt;th&gt;point&lt;/th&gt;&lt;th&gt;Y [m]&lt;/th&gt;&lt;th&gt;X [m]&lt;/th&gt;&lt;th&gt;mXY [m]&lt;/th&gt;&lt;th&gt;true Y [m]&lt;/th&gt;&lt;th&gt;true X [m]&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h1 style=&quot;page-break-before: always;&quot;&gt;Kľúč – cvičenie č. </source>
        <translation>&lt;h1 style=&quot;page-break-before: always;&quot;&gt;Key – exercise no. </translation>
    </message>
    <message>
        <source>&lt;/h1&gt;&lt;p&gt;Skutočné nové body útvaru:&lt;/p&gt;&lt;pre&gt;</source>
        <translation>&lt;/h1&gt;&lt;p&gt;The figure&apos;s true new points:&lt;/p&gt;&lt;pre&gt;</translation>
    </message>
    <message>
        <source>Kľúč cvičení</source>
        <translation>Key of the exercises</translation>
    </message>
    <message>
        <source>Priečinok „%1“ sa nedá vytvoriť.</source>
        <translation>The folder “%1” cannot be made.</translation>
    </message>
    <message>
        <source>Priečinok „%1“ obsahuje súbory skoršej triedy: %2.</source>
        <translation>The folder “%1” holds files of an earlier class: %2.</translation>
    </message>
    <message>
        <source>Súbor skoršej triedy „%1“ sa nedá odstrániť.</source>
        <translation>The file of an earlier class “%1” cannot be removed.</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>jednotka</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>bodov</source>
        <translation>points</translation>
    </message>
    <message>
        <source>bodu</source>
        <translation>point</translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source>č. b.</source>
        <translation>pt. no.</translation>
    </message>
</context>
<context>
    <name>classwork</name>
    <message>
        <source>Úloha s kódom </source>
        <translation>The task with the code </translation>
    </message>
    <message>
        <source> neexistuje.</source>
        <translation> does not exist.</translation>
    </message>
    <message>
        <source>Počet cvičení nemôže byť záporný.</source>
        <translation>The number of exercises cannot be negative.</translation>
    </message>
    <message>
        <source>Naraz sa dá vytvoriť najviac </source>
        <translation>At most </translation>
    </message>
    <message>
        <source> cvičení.</source>
        <translation> exercises can be made at once.</translation>
    </message>
    <message>
        <source>Zvoľte aspoň jedno cvičenie.</source>
        <translation>Choose at least one exercise.</translation>
    </message>
    <message>
        <source>Rozsah súradníc má mať dolnú hranicu menšiu ako hornú, obe najviac </source>
        <translation>The range of coordinates must have its lower bound below the upper, both at most </translation>
    </message>
    <message>
        <source> m od nuly.</source>
        <translation> m from zero.</translation>
    </message>
    <message>
        <source>Rozsah dĺžok má byť od </source>
        <translation>The range of distances must be from </translation>
    </message>
    <message>
        <source> do </source>
        <translation> to </translation>
    </message>
    <message>
        <source> m, s dolnou hranicou menšou ako horná.</source>
        <translation> m, with the lower bound below the upper.</translation>
    </message>
    <message>
        <source>Najkratšia dĺžka sa nezmestí do rozsahu súradníc.</source>
        <translation>The shortest distance does not fit into the range of coordinates.</translation>
    </message>
    <message>
        <source>Stredné chyby majú byť kladné čísla.</source>
        <translation>The mean errors must be positive numbers.</translation>
    </message>
    <message>
        <source>Stredné chyby majú byť najviac </source>
        <translation>The mean errors must be at most </translation>
    </message>
    <message>
        <source> (m alebo gon).</source>
        <translation> (m or gon).</translation>
    </message>
    <message>
        <source>Hranica mXY má byť kladné číslo alebo 0 pre predvolenú.</source>
        <translation>The mXY limit must be a positive number, or 0 for the default.</translation>
    </message>
    <message>
        <source>Uhly sa zaokrúhľujú na 0,1 mgon alebo na 1 mgon.</source>
        <translation>Angles are rounded to 0.1 mgon or to 1 mgon.</translation>
    </message>
    <message>
        <source>Dĺžky sa zaokrúhľujú na 2 až 4 desatinné miesta.</source>
        <translation>Distances are rounded to 2 to 4 decimal places.</translation>
    </message>
    <message>
        <source>V daných rozsahoch súradníc a dĺžok a s hranicou mXY </source>
        <translation>Within the given ranges of coordinates and distances and with the mXY limit </translation>
    </message>
    <message>
        <source> m sa pre úlohu „</source>
        <translation> m, no good figure for the task “</translation>
    </message>
    <message>
        <source>“ nenašiel dobrý útvar ani po </source>
        <translation>” was found even after </translation>
    </message>
    <message>
        <source> pokusoch.</source>
        <translation> attempts.</translation>
    </message>
</context>
<context>
    <name>commandline</name>
    <message>
        <source>Jazyk pomoci a správ: sk, cs alebo en (inak podľa miestnych nastavení).</source>
        <translation>The language of the help and the messages: sk, cs or en (else by the locale).</translation>
    </message>
    <message>
        <source>Neznáma voľba %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Voľbe %1 chýba hodnota.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Voľba %1 nemá hodnotu.</source>
        <translation>The option %1 takes no value.</translation>
    </message>
    <message>
        <source>Použitie: </source>
        <translation>Usage: </translation>
    </message>
    <message>
        <source>

Voľby:
</source>
        <translation>

Options:
</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač (--separator) je . alebo , (nie %1).</source>
        <translation>The decimal separator (--separator) is . or , (not %1).</translation>
    </message>
    <message>
        <source>Návratový kód (rovnako pre všetky príkazy): 0 – všetko sa vykonalo; 1 – niektoré cvičenie sa nedalo prečítať, vypočítať alebo skontrolovať, alebo sa nedal zapísať niektorý výstup, ostatné sa vykonalo; 2 – príkaz sa nedal vykonať, ako bol zadaný: chyba príkazového riadka, nastavenia, ktoré nedajú cvičenia, vstupný súbor, ktorý sa nedá čítať, priečinok, ktorý sa nedá vytvoriť, alebo výstup, ktorý by prepísal vstup či iný výstup. Keď nastane 1 aj 2, platí 2.</source>
        <translation>Exit status (the same for every command): 0 – everything was done; 1 – an exercise could not be read, computed or checked, or an output could not be written, the rest was done; 2 – the command could not be done as given: a command-line error, settings that give no exercises, an input file that cannot be read, a folder that cannot be made, or an output that would overwrite an input or another output. When both 1 and 2 happen, 2 holds.</translation>
    </message>
    <message>
        <source>Riadky chýb: „ERROR: SÚBOR#N: …“ pre cvičenie (N je jeho poradie v súbore, od 1), „ERROR: SÚBOR: …“ pre celý súbor. Kľúče JSON sa v riadku cvičenia uvádzajú od cvičenia („merane.uhol“, „dane_body[0].X“; položky zoznamu sa v JSON počítajú od 0).</source>
        <translation>Error lines: “ERROR: FILE#N: …” for an exercise (N is its place in the file, from 1), “ERROR: FILE: …” for the whole file. The JSON keys in an exercise&apos;s line are named from the exercise (“merane.uhol”, “dane_body[0].X”; the items of a list count from 0 in JSON).</translation>
    </message>
    <message>
        <source>%1: %2
Pozri „%1 --help“.
</source>
        <translation>%1: %2
See “%1 --help”.
</translation>
    </message>
</context>
<context>
    <name>compute</name>
    <message>
        <source>Strednú chybu nemožno odhadnúť: </source>
        <translation>The mean error cannot be estimated: </translation>
    </message>
    <message>
        <source>vypočítaný bod </source>
        <translation>the computed point </translation>
    </message>
    <message>
        <source> leží na danom bode </source>
        <translation> lies on the given point </translation>
    </message>
    <message>
        <source> (v rámci zaokrúhlenia).</source>
        <translation> (within rounding).</translation>
    </message>
    <message>
        <source>vypočítané body 4 a 5 ležia na sebe (v rámci zaokrúhlenia).</source>
        <translation>the computed points 4 and 5 coincide (within rounding).</translation>
    </message>
    <message>
        <source>lúče z bodov 4 a 5 k bodu </source>
        <translation>the rays from points 4 and 5 to point </translation>
    </message>
    <message>
        <source> sú rovnobežné (súčet uhlov alfa a beta k nemu je 0 alebo 200 gon).</source>
        <translation> are parallel (the sum of the angles alpha and beta to it is 0 or 200 gon).</translation>
    </message>
</context>
<context>
    <name>diagnostics</name>
    <message>
        <source>slabý útvar pod </source>
        <translation>weak figure below </translation>
    </message>
    <message>
        <source> polomeru</source>
        <translation> of the radius</translation>
    </message>
    <message>
        <source>Slabý útvar: bod </source>
        <translation>Weak figure: point </translation>
    </message>
    <message>
        <source> leží blízko kružnice cez ostatné tri body (</source>
        <translation> lies near the circle through the other three points (</translation>
    </message>
    <message>
        <source> polomeru, hranica </source>
        <translation> of the radius, limit </translation>
    </message>
    <message>
        <source>); výsledok je neistý.</source>
        <translation>); the result is uncertain.</translation>
    </message>
    <message>
        <source>uhol pretnutia zámer v novom bode</source>
        <translation>intersection angle of the sights at the new point</translation>
    </message>
    <message>
        <source>dobrý útvar medzi </source>
        <translation>good figure between </translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source> gon</source>
        <translation> gon</translation>
    </message>
    <message>
        <source>Slabý útvar: zámery sa v novom bode pretínajú pod uhlom </source>
        <translation>Weak figure: the sights intersect at the new point at an angle of </translation>
    </message>
    <message>
        <source> gon (mimo </source>
        <translation> gon (outside </translation>
    </message>
    <message>
        <source> gon); výsledok je neistý.</source>
        <translation> gon); the result is uncertain.</translation>
    </message>
    <message>
        <source>odchýlka uhla ω1 od 0 alebo 200 gon (bod 4 na priamke 1–2)</source>
        <translation>deviation of the angle ω1 from 0 or 200 gon (point 4 on the line 1–2)</translation>
    </message>
    <message>
        <source>Slabý útvar: uhol ω1 je takmer 0 alebo 200 gon, bod 4 leží takmer na priamke 1–2 a sínusová veta stráca platné číslice.</source>
        <translation>Weak figure: the angle ω1 is almost 0 or 200 gon, point 4 lies almost on the line 1–2 and the sine rule loses significant digits.</translation>
    </message>
    <message>
        <source>vzdialenosť bodu 4 od nebezpečnej kružnice cez body 1, 2, 3 (podiel polomeru)</source>
        <translation>distance of point 4 from the danger circle through points 1, 2, 3 (part of the radius)</translation>
    </message>
    <message>
        <source>uhol, pod ktorým vidieť základňu 1–2 z bodu </source>
        <translation>angle at which the base 1–2 is seen from point </translation>
    </message>
    <message>
        <source>Slabý útvar: z bodu </source>
        <translation>Weak figure: from point </translation>
    </message>
    <message>
        <source> vidieť základňu 1–2 pod uhlom </source>
        <translation> the base 1–2 is seen at an angle of </translation>
    </message>
    <message>
        <source>uhol medzi zámerami z bodu </source>
        <translation>angle between the sights from point </translation>
    </message>
    <message>
        <source> na body </source>
        <translation> to points </translation>
    </message>
    <message>
        <source>Slabý útvar: zámery z bodu </source>
        <translation>Weak figure: the sights from point </translation>
    </message>
    <message>
        <source> zvierajú uhol </source>
        <translation> make an angle of </translation>
    </message>
    <message>
        <source>uhol pretnutia zámer z bodov 4 a 5 v bode </source>
        <translation>intersection angle of the sights from points 4 and 5 at point </translation>
    </message>
    <message>
        <source>Slabý útvar: zámery z bodov 4 a 5 sa v bode </source>
        <translation>Weak figure: the sights from points 4 and 5 at point </translation>
    </message>
    <message>
        <source> pretínajú pod uhlom </source>
        <translation> intersect at an angle of </translation>
    </message>
    <message>
        <source>Bod </source>
        <translation>Point </translation>
    </message>
    <message>
        <source>: Y a X asi zamenené?</source>
        <translation>: Y and X exchanged?</translation>
    </message>
    <message>
        <source> má Y väčšie ako X, kým ostatné dané body majú Y menšie ako X, a leží od nich ďalej ako </source>
        <translation> has Y larger than X while the other given points have Y smaller than X, and lies farther from them than </translation>
    </message>
    <message>
        <source> km; so zamenenými Y a X by ležal pri nich. V S-JTSK je Y vždy menšie ako X: skontrolujte poradie súradníc. Výpočet použil hodnoty, ako sú zadané.</source>
        <translation> km; with Y and X exchanged it would lie near them. In S-JTSK, Y is always smaller than X: check the order of the coordinates. The computation used the values as typed.</translation>
    </message>
</context>
<context>
    <name>dxfwriter</name>
    <message>
        <source>Plán ešte nie je nakreslený – najprv vypočítaj úlohu.</source>
        <translation>The plan is not drawn yet – compute the task first.</translation>
    </message>
    <message>
        <source>Dočasný priečinok pre výkres sa nedá vytvoriť: %1.</source>
        <translation>The temporary folder for the drawing cannot be made: %1.</translation>
    </message>
    <message>
        <source>Chýba súčasť programu, ktorá píše výkresy DXF: %1.</source>
        <translation>The part of the program that writes DXF drawings is missing: %1.</translation>
    </message>
    <message>
        <source>Stredné elipsy chýb zväčšené </source>
        <translation>Mean error ellipses magnified </translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nedá zapísať.</source>
        <translation>The drawing&apos;s temporary file cannot be written.</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nedá čítať: %1.</source>
        <translation>The drawing&apos;s temporary file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor výkresu sa nepodarilo zapísať celý.</source>
        <translation>The drawing&apos;s temporary file could not be written whole.</translation>
    </message>
</context>
<context>
    <name>ellipse</name>
    <message>
        <source>stredná súradnicová chyba √((qXX + qYY)/2)</source>
        <translation>mean coordinate error √((qXX + qYY)/2)</translation>
    </message>
    <message>
        <source>√((qXX − qYY)² + 4·qXY²)</source>
        <translation>√((qXX − qYY)² + 4·qXY²)</translation>
    </message>
    <message>
        <source>veľká polos strednej elipsy chýb √((qXX + qYY + w)/2)</source>
        <translation>major semi-axis of the mean error ellipse √((qXX + qYY + w)/2)</translation>
    </message>
    <message>
        <source>malá polos strednej elipsy chýb √((qXX + qYY − w)/2)</source>
        <translation>minor semi-axis of the mean error ellipse √((qXX + qYY − w)/2)</translation>
    </message>
    <message>
        <source>dvojnásobný uhol atg(2·qXY / (qXX − qYY))</source>
        <translation>double angle atan(2·qXY / (qXX − qYY))</translation>
    </message>
    <message>
        <source>smerník veľkej polosi elipsy</source>
        <translation>bearing of the ellipse&apos;s major semi-axis</translation>
    </message>
</context>
<context>
    <name>exercisedocument</name>
    <message>
        <source> (cvičenie %1 z %2)</source>
        <translation> (exercise %1 of %2)</translation>
    </message>
</context>
<context>
    <name>exercisefile</name>
    <message>
        <source>Cvičenie %1</source>
        <translation>Exercise %1</translation>
    </message>
    <message>
        <source>má byť objekt { … }.</source>
        <translation>must be an object { … }.</translation>
    </message>
    <message>
        <source>má byť zoznam [ … ].</source>
        <translation>must be a list [ … ].</translation>
    </message>
    <message>
        <source>chýba.</source>
        <translation>is missing.</translation>
    </message>
    <message>
        <source>má %1 znakov; pole prijme zo súboru najviac %2.</source>
        <translation>has %1 characters; the field takes at most %2 from a file.</translation>
    </message>
    <message>
        <source>má byť text v úvodzovkách.</source>
        <translation>must be a text in quotation marks.</translation>
    </message>
    <message>
        <source>„%1“ nie je číslo s desatinnou bodkou (napríklad 1250.37); iný text sa zapisuje ako {&quot;text&quot;: &quot;…&quot;}.</source>
        <translation>“%1” is not a number with a decimal point (for example 1250.37); any other text is written as {&quot;text&quot;: &quot;…&quot;}.</translation>
    </message>
    <message>
        <source>má byť číslo ako text (&quot;1250.37&quot;) alebo {&quot;text&quot;: &quot;…&quot;}.</source>
        <translation>must be a number as a text (&quot;1250.37&quot;) or {&quot;text&quot;: &quot;…&quot;}.</translation>
    </message>
    <message>
        <source>má byť true alebo false.</source>
        <translation>must be true or false.</translation>
    </message>
    <message>
        <source>„%1“ nie je úloha tohto programu (úlohy: %2).</source>
        <translation>“%1” is no task of this program (tasks: %2).</translation>
    </message>
    <message>
        <source>má mať pre túto úlohu %1 body, nie %2.</source>
        <translation>must have %1 points for this task, not %2.</translation>
    </message>
    <message>
        <source>má mať pre túto úlohu najviac %1 body.</source>
        <translation>must have at most %1 points for this task.</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice (kľúč „format“ má byť „%1“).</source>
        <translation>The file is no Súradnice exercise (the key “format” must be “%1”).</translation>
    </message>
    <message>
        <source>Kľúč „version“ má byť celé kladné číslo.</source>
        <translation>The key “version” must be a positive whole number.</translation>
    </message>
    <message>
        <source>Súbor je vo verzii formátu %1, ktorú zapisuje novší program; tento číta verziu %2. Otvorte ho novšou verziou programu Súradnice.</source>
        <translation>The file is in version %1 of the format, which a newer program writes; this one reads version %2. Open it with a newer version of Súradnice.</translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: kľúč „%3“ je v tom istom objekte dvakrát.</source>
        <translation>Line %1, column %2: the key “%3” is twice in the same object.</translation>
    </message>
    <message>
        <source>Cvičenie %1: %2</source>
        <translation>Exercise %1: %2</translation>
    </message>
    <message>
        <source>Súbor neobsahuje žiadne cvičenie.</source>
        <translation>The file holds no exercise.</translation>
    </message>
    <message>
        <source>objekt nie je ukončený, chýba čiarka alebo „}“</source>
        <translation>the object is not closed, a comma or “}” is missing</translation>
    </message>
    <message>
        <source>za kľúčom chýba dvojbodka</source>
        <translation>a colon is missing after the key</translation>
    </message>
    <message>
        <source>zoznam nie je ukončený, chýba čiarka alebo „]“</source>
        <translation>the list is not closed, a comma or “]” is missing</translation>
    </message>
    <message>
        <source>medzi hodnotami zoznamu chýba čiarka</source>
        <translation>a comma is missing between the values of the list</translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>súbor sa končí číslom</source>
        <translation>the file ends in a number</translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>neplatný znak za „\“ v texte</source>
        <translation>invalid character after “\” in a text</translation>
    </message>
    <message>
        <source>text nie je platné UTF-8</source>
        <translation>the text is not valid UTF-8</translation>
    </message>
    <message>
        <source>text nie je ukončený úvodzovkami</source>
        <translation>the text is not closed by a quotation mark</translation>
    </message>
    <message>
        <source>za čiarkou chýba kľúč</source>
        <translation>a key is missing after the comma</translation>
    </message>
    <message>
        <source>zátvorky sú vnorené hlbšie ako %1 úrovní</source>
        <translation>the brackets are nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>dokument je príliš veľký</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>za koncom dokumentu nasleduje ďalší text</source>
        <translation>more text follows the end of the document</translation>
    </message>
    <message>
        <source>Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.</source>
        <translation>The file is not valid JSON: line %1, column %2: %3.</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice: chýba objekt { &quot;format&quot;: … }.</source>
        <translation>The file is no Súradnice exercise: the object { &quot;format&quot;: … } is missing.</translation>
    </message>
    <message>
        <source>Súbor „%1“ má %2 MiB; program otvára súbory najviac do %3 MiB.</source>
        <translation>The file “%1” has %2 MiB; the program opens files of at most %3 MiB.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ je väčší ako %2 MiB.</source>
        <translation>The file “%1” is larger than %2 MiB.</translation>
    </message>
</context>
<context>
    <name>exercisestream</name>
    <message>
        <source>Súbor sa nedá čítať: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.</source>
        <translation>The file is not valid JSON: line %1, column %2: %3.</translation>
    </message>
    <message>
        <source>text nie je ukončený úvodzovkami</source>
        <translation>the text is not closed by a quotation mark</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „%1“</source>
        <translation>the file ends before “%1” is closed</translation>
    </message>
    <message>
        <source>„%1“ nezatvára „%2“</source>
        <translation>“%1” does not close “%2”</translation>
    </message>
    <message>
        <source>súbor sa končí, kde má byť hodnota</source>
        <translation>the file ends where a value should be</translation>
    </message>
    <message>
        <source>očakáva sa hodnota</source>
        <translation>a value is expected</translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: hodnota má viac ako %3 MiB.</source>
        <translation>Line %1, column %2: the value has more than %3 MiB.</translation>
    </message>
    <message>
        <source>dokument má začínať objektom { … }</source>
        <translation>the document must begin with an object { … }</translation>
    </message>
    <message>
        <source>súbor je prázdny</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>Súbor nie je cvičenie programu Súradnice: chýba objekt { &quot;format&quot;: … }.</source>
        <translation>The file is no Súradnice exercise: the object { &quot;format&quot;: … } is missing.</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „{“</source>
        <translation>the file ends before “{” is closed</translation>
    </message>
    <message>
        <source>za hodnotou má byť čiarka alebo „}“</source>
        <translation>a comma or “}” must follow the value</translation>
    </message>
    <message>
        <source>očakáva sa kľúč v úvodzovkách</source>
        <translation>a key in quotation marks is expected</translation>
    </message>
    <message>
        <source>za kľúčom má byť dvojbodka</source>
        <translation>a colon must follow the key</translation>
    </message>
    <message>
        <source>„cvicenia“ má byť zoznam [ … ].</source>
        <translation>“cvicenia” must be a list [ … ].</translation>
    </message>
    <message>
        <source>za koncom dokumentu nasleduje ďalší text</source>
        <translation>more text follows the end of the document</translation>
    </message>
    <message>
        <source>„cvicenia“ chýba.</source>
        <translation>“cvicenia” is missing.</translation>
    </message>
    <message>
        <source>Súbor sa nedá čítať znova: %1.</source>
        <translation>The file cannot be read again: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá vytvoriť: %1.</source>
        <translation>The temporary file cannot be made: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá zapísať: %1.</source>
        <translation>The temporary file cannot be written: %1.</translation>
    </message>
    <message>
        <source>Dočasný súbor sa nedá čítať: %1.</source>
        <translation>The temporary file cannot be read: %1.</translation>
    </message>
    <message>
        <source>súbor sa končí pred zatvorením „[“</source>
        <translation>the file ends before “[” is closed</translation>
    </message>
    <message>
        <source>za cvičením má byť čiarka alebo „]“</source>
        <translation>a comma or “]” must follow the exercise</translation>
    </message>
    <message>
        <source>za čiarkou má nasledovať cvičenie</source>
        <translation>an exercise must follow the comma</translation>
    </message>
    <message>
        <source>Cvičenie má viac ako %1 MiB.</source>
        <translation>The exercise has more than %1 MiB.</translation>
    </message>
</context>
<context>
    <name>explain</name>
    <message>
        <source>Úlohy → </source>
        <translation>Tasks → </translation>
    </message>
    <message>
        <source>, kláves F</source>
        <translation>, key F</translation>
    </message>
    <message>
        <source>čiarkou</source>
        <translation>a comma</translation>
    </message>
    <message>
        <source>bodkou</source>
        <translation>a point</translation>
    </message>
    <message>
        <source>Číslo sa píše číslicami, desatinná časť sa oddeľuje </source>
        <translation>A number is written in digits, its decimal part separated by </translation>
    </message>
    <message>
        <source> (podľa nastavení systému), bez medzier medzi číslicami a bez oddeľovačov tisícov, napríklad </source>
        <translation> (by the system&apos;s settings), with no spaces between the digits and no thousands separators, for example </translation>
    </message>
    <message>
        <source>75 alebo 1</source>
        <translation>75 or 1</translation>
    </message>
    <message>
        <source>Pole </source>
        <translation>The field </translation>
    </message>
    <message>
        <source> patrí k úlohe </source>
        <translation> belongs to the task </translation>
    </message>
    <message>
        <source> a v úlohe </source>
        <translation> and is not shown in the task </translation>
    </message>
    <message>
        <source> sa nezobrazuje; výpočet presnosti však číta všetky polia stredných chýb, aj skryté. Zvoľte úlohu </source>
        <translation> ; the accuracy computation reads every mean-error field, the hidden ones too. Choose the task </translation>
    </message>
    <message>
        <source>), opravte pole a vráťte sa k úlohe </source>
        <translation>), correct the field and return to the task </translation>
    </message>
    <message>
        <source> (F</source>
        <translation> (F</translation>
    </message>
    <message>
        <source> v úlohe </source>
        <translation> in the task </translation>
    </message>
    <message>
        <source> sa teraz nezobrazuje, lebo presnosť bola zapnutá až po výbere úlohy; ukáže sa, keď úlohu zvolíte znova (F</source>
        <translation> is not shown now, because accuracy was turned on after the task was chosen; it appears when you choose the task again (F</translation>
    </message>
    <message>
        <source>Číslo </source>
        <translation>The number </translation>
    </message>
    <message>
        <source> v poli </source>
        <translation> in the field </translation>
    </message>
    <message>
        <source> je mimo rozsahu, s ktorým program počíta (najviac asi 1</source>
        <translation> is outside the range the program computes with (at most about 1</translation>
    </message>
    <message>
        <source> je prázdne. Napíšte doň číslo, napríklad </source>
        <translation> is empty. Type a number into it, for example </translation>
    </message>
    <message>
        <source> alebo 0.</source>
        <translation> or 0.</translation>
    </message>
    <message>
        <source>Text </source>
        <translation>The text </translation>
    </message>
    <message>
        <source> nie je číslo.</source>
        <translation> is not a number.</translation>
    </message>
    <message>
        <source> Desatinná časť sa podľa nastavení systému oddeľuje </source>
        <translation> By the system&apos;s settings the decimal part is separated by </translation>
    </message>
    <message>
        <source>: napíšte </source>
        <translation>: type </translation>
    </message>
    <message>
        <source>

Súradnice sú vypočítané; odhad presnosti sa nevykonal.</source>
        <translation>

The coordinates are computed; the accuracy estimate was not made.</translation>
    </message>
    <message>
        <source>Body </source>
        <translation>Points </translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source> majú rovnaké súradnice (Y</source>
        <translation> have the same coordinates (Y</translation>
    </message>
    <message>
        <source>, X</source>
        <translation>, X</translation>
    </message>
    <message>
        <source>Kružnica okolo bodu 1 s polomerom d1 = </source>
        <translation>The circle about point 1 with the radius d1 = </translation>
    </message>
    <message>
        <source> a kružnica okolo bodu 2 s polomerom d2 = </source>
        <translation> and the circle about point 2 with the radius d2 = </translation>
    </message>
    <message>
        <source>sa nestretnú: d1 + d2 = </source>
        <translation>do not meet: d1 + d2 = </translation>
    </message>
    <message>
        <source> je menej ako vzdialenosť bodov 1 a 2, s12 = </source>
        <translation> is less than the distance of points 1 and 2, s12 = </translation>
    </message>
    <message>
        <source>sa nestretnú, jedna leží vnútri druhej: |d1 − d2| = </source>
        <translation>do not meet, one lies inside the other: |d1 − d2| = </translation>
    </message>
    <message>
        <source> je viac ako vzdialenosť bodov 1 a 2, s12 = </source>
        <translation> is more than the distance of points 1 and 2, s12 = </translation>
    </message>
    <message>
        <source>Dĺžka je záporná (d1 = </source>
        <translation>A distance is negative (d1 = </translation>
    </message>
    <message>
        <source>, d2 = </source>
        <translation>, d2 = </translation>
    </message>
    <message>
        <source>), takže z dĺžok a základnice 1–2 (s12 = </source>
        <translation>), so from the distances and the base 1–2 (s12 = </translation>
    </message>
    <message>
        <source>) sa trojuholník nedá zostrojiť.</source>
        <translation>) no triangle can be constructed.</translation>
    </message>
    <message>
        <source>Výpočet narazil na neurčitý výraz (napríklad 0 / 0). Najčastejšie to znamená, že dva body majú rovnaké súradnice.</source>
        <translation>The computation met an indeterminate expression (such as 0 / 0). Most often this means that two points have the same coordinates.</translation>
    </message>
    <message>
        <source>Výpočet delil nulou: obrazec je nevhodný (rovnobežné smery, nulový uhol alebo nulová dĺžka).</source>
        <translation>The computation divided by zero: the figure is unfit (parallel directions, a zero angle or a zero distance).</translation>
    </message>
    <message>
        <source>Niektorý medzivýsledok prekročil rozsah čísel; skontrolujte, či zadané hodnoty nie sú príliš veľké.</source>
        <translation>An intermediate result exceeded the range of numbers; check that the values typed are not too large.</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil; výsledky sa nezmenili a patria k predchádzajúcim vstupom.</source>
        <translation>The computation stopped; the results did not change and belong to the earlier inputs.</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil.</source>
        <translation>The computation stopped.</translation>
    </message>
    <message>
        <source>Funkcia dostala hodnotu mimo svojho definičného oboru (arkus kosínus alebo odmocnina); výsledok tohto kroku nie je číslo.</source>
        <translation>A function got a value outside its domain (arc cosine or square root); the result of this step is not a number.</translation>
    </message>
    <message>
        <source>Vypočítaný bod </source>
        <translation>The computed point </translation>
    </message>
    <message>
        <source> leží na danom bode </source>
        <translation> lies on the given point </translation>
    </message>
    <message>
        <source>, takže smer z neho sa nedá určiť.</source>
        <translation>, so the direction from it cannot be found.</translation>
    </message>
    <message>
        <source>

Súradnice sú vypočítané správne; stredná chyba mXY sa nezmenila a patrí k predchádzajúcemu výpočtu.</source>
        <translation>

The coordinates are computed correctly; the mean error mXY did not change and belongs to the earlier computation.</translation>
    </message>
    <message>
        <source>, hranica </source>
        <translation>, limit </translation>
    </message>
    <message>
        <source>Vypočítané body 4 a 5 ležia na sebe</source>
        <translation>The computed points 4 and 5 coincide</translation>
    </message>
    <message>
        <source>majú rovnaké súradnice</source>
        <translation>have the same coordinates</translation>
    </message>
    <message>
        <source>ich vzdialenosť </source>
        <translation>their distance </translation>
    </message>
    <message>
        <source>m je v rámci zaokrúhlenia súradníc</source>
        <translation>m is within the rounding of the coordinates</translation>
    </message>
    <message>
        <source>. Smer medzi nimi, z ktorého sa zostavuje riadok podmienky merania, preto neexistuje alebo ho tvoria len zaokrúhľovacie chyby; z tak zostaveného riadku by vyšla stredná chyba, ktorá vyzerá rozumne, ale je nesprávna.</source>
        <translation>. The direction between them, from which the row of the measurement&apos;s condition is formed, therefore does not exist or is made of rounding errors only; a row formed so would give a mean error that looks reasonable but is wrong.</translation>
    </message>
    <message>
        <source>Lúče z bodov 4 a 5 k bodu </source>
        <translation>The rays from points 4 and 5 to point </translation>
    </message>
    <message>
        <source> sú rovnobežné (</source>
        <translation> are parallel (</translation>
    </message>
    <message>
        <source>): súčet uhlov alfa a beta k tomuto bodu je 0 alebo 200 gon, alebo bod </source>
        <translation>): the sum of the angles alpha and beta to this point is 0 or 200 gon, or point </translation>
    </message>
    <message>
        <source> leží na priamke 4–5. Tvar trojuholníka z bodov 4, 5 a </source>
        <translation> lies on the line 4–5. The shape of the triangle of points 4, 5 and </translation>
    </message>
    <message>
        <source> potom uhly neurčujú a matica A sústavy podmienok je singulárna.</source>
        <translation> is then not fixed by the angles, and the matrix A of the conditions is singular.</translation>
    </message>
    <message>
        <source>Obe podmienky merania určujú bod 4 v tom istom smere (</source>
        <translation>Both measurement conditions fix point 4 in the same direction (</translation>
    </message>
    <message>
        <source>. Matica A je tak až na zaokrúhlenie singulárna a jej inverzia by dala nezmyselné číslo.</source>
        <translation>. The matrix A is thus singular up to rounding, and its inverse would give a meaningless number.</translation>
    </message>
    <message>
        <source>

Odhad presnosti šíri stredné chyby lineárne, cez podmienky merania linearizované vo vypočítanom bode; pri takomto útvare sa stredná chyba prvého rádu odhadnúť nedá. Súradnice sú vypočítané; stredná chyba mXY sa ukazuje ako </source>
        <translation>

The accuracy estimate propagates mean errors linearly, through the measurement conditions linearised at the computed point; for such a figure no first-order mean error can be estimated. The coordinates are computed; the mean error mXY is shown as </translation>
    </message>
    <message>
        <source> a elipsa chýb sa nekreslí.</source>
        <translation> and the error ellipse is not drawn.</translation>
    </message>
    <message>
        <source> – daný bod</source>
        <translation> – given point</translation>
    </message>
    <message>
        <source> v gonoch, v smere hodinových ručičiek (400 gon je plný uhol)</source>
        <translation> in gon, clockwise (400 gon is the full turn)</translation>
    </message>
    <message>
        <source> v gonoch, od osi +X k osi +Y (400 gon je plný uhol)</source>
        <translation> in gon, from the +X axis toward the +Y axis (400 gon is the full turn)</translation>
    </message>
    <message>
        <source>číslo bodu </source>
        <translation>point number </translation>
    </message>
    <message>
        <source>Y bodu </source>
        <translation>Y of point </translation>
    </message>
    <message>
        <source>X bodu </source>
        <translation>X of point </translation>
    </message>
    <message>
        <source>mXY bodu </source>
        <translation>mXY of point </translation>
    </message>
    <message>
        <source>stredná chyba k </source>
        <translation>mean error of </translation>
    </message>
    <message>
        <source>
Desatinná časť sa oddeľuje </source>
        <translation>
The decimal part is separated by </translation>
    </message>
    <message>
        <source>bodu </source>
        <translation>point </translation>
    </message>
    <message>
        <source>Číslo bodu </source>
        <translation>Point number </translation>
    </message>
    <message>
        <source>: ľubovoľný text, ktorým plán bod označí.</source>
        <translation>: any text, by which the plan labels the point.</translation>
    </message>
    <message>
        <source>Súradnica Y </source>
        <translation>Coordinate Y </translation>
    </message>
    <message>
        <source>, v metroch.
Súradnice sa píšu Y pred X.</source>
        <translation>, in metres.
Coordinates are written Y before X.</translation>
    </message>
    <message>
        <source>Súradnica X </source>
        <translation>Coordinate X </translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY </source>
        <translation>Mean coordinate error mXY </translation>
    </message>
    <message>
        <source>, v metroch;
platí pre Y aj pre X.</source>
        <translation>, in metres;
it holds for both Y and X.</translation>
    </message>
    <message>
        <source>
(Pole úlohy </source>
        <translation>
(A field of the task </translation>
    </message>
    <message>
        <source>Stredná chyba hodnoty </source>
        <translation>Mean error of the value </translation>
    </message>
    <message>
        <source> v jednotke tej hodnoty (</source>
        <translation> in the unit of that value (</translation>
    </message>
    <message>
        <source>Číslo nového bodu </source>
        <translation>Number of the new point </translation>
    </message>
    <message>
        <source>Súradnica Y nového bodu </source>
        <translation>Coordinate Y of the new point </translation>
    </message>
    <message>
        <source>, v metroch, vypočítaná tlačidlom Rataj (na 2 desatinné miesta).</source>
        <translation>, in metres, computed by Compute (to 2 decimal places).</translation>
    </message>
    <message>
        <source>Súradnica X nového bodu </source>
        <translation>Coordinate X of the new point </translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY nového bodu </source>
        <translation>Mean coordinate error mXY of the new point </translation>
    </message>
    <message>
        <source>, v metroch: √((mY² + mX²) / 2).
Počíta sa, keď je zapnuté Nastavenia → Počítaj presnosť (F9); </source>
        <translation>, in metres: √((mY² + mX²) / 2).
It is computed when Settings → Compute accuracy (F9) is on; </translation>
    </message>
    <message>
        <source> znamená, že pri takom útvare sa odhadnúť nedá.</source>
        <translation> means that it cannot be estimated for such a figure.</translation>
    </message>
    <message>
        <source>Tento výsledok patrí k predchádzajúcim vstupom; nový výpočet: Rataj alebo Enter.</source>
        <translation>This result belongs to the earlier inputs; a new computation: Compute or Enter.</translation>
    </message>
    <message>
        <source> Uhol sa meria na bode 1 (stanovisko) od smeru na bod 2 (orientačný bod); z bodu do toho istého bodu žiadny smer nevedie. Zadajte súradnice oboch bodov.</source>
        <translation> The angle is measured at point 1 (the station) from the direction to point 2 (the reference point); no direction leads from a point to the same point. Type the coordinates of both points.</translation>
    </message>
    <message>
        <source>Smerníky 1 (</source>
        <translation>Bearings 1 (</translation>
    </message>
    <message>
        <source>) a 2 (</source>
        <translation>) and 2 (</translation>
    </message>
    <message>
        <source>) sa líšia o 0 alebo 200 gon, takže priamky z bodov 1 a 2 sú rovnobežné (alebo splývajú) a nepretínajú sa v jednom bode.</source>
        <translation>) differ by 0 or 200 gon, so the lines from points 1 and 2 are parallel (or coincide) and do not intersect in one point.</translation>
    </message>
    <message>
        <source> Uhly sa merajú od smeru medzi bodmi 1 a 2, a ten neexistuje.</source>
        <translation> The angles are measured from the direction between points 1 and 2, and there is none.</translation>
    </message>
    <message>
        <source>Uhly 1 (</source>
        <translation>Angles 1 (</translation>
    </message>
    <message>
        <source>) sa líšia o 0 alebo 200 gon, takže lúče z bodov 1 a 2 k novému bodu sú rovnobežné a nepretnú sa.</source>
        <translation>) differ by 0 or 200 gon, so the rays from points 1 and 2 to the new point are parallel and do not intersect.</translation>
    </message>
    <message>
        <source> Medzi nimi nie je základnica, na ktorej by sa z dĺžok dal zostrojiť trojuholník.</source>
        <translation> There is no base between them on which a triangle could be constructed from the distances.</translation>
    </message>
    <message>
        <source>Dĺžka </source>
        <translation>The distance </translation>
    </message>
    <message>
        <source> je nula: nový bod by ležal na danom bode a uhol trojuholníka pri ňom sa nedá určiť.</source>
        <translation> is zero: the new point would lie on the given point, and the triangle&apos;s angle there cannot be found.</translation>
    </message>
    <message>
        <source> Opravte dĺžky alebo súradnice bodov.</source>
        <translation> Correct the distances or the coordinates of the points.</translation>
    </message>
    <message>
        <source> Smer medzi nimi neexistuje.</source>
        <translation> There is no direction between them.</translation>
    </message>
    <message>
        <source>Uhol 1 je nula: body 1 a 2 by sa z nového bodu videli v tom istom smere, a z takého merania sa poloha nového bodu nedá určiť.</source>
        <translation>Angle 1 is zero: points 1 and 2 would be seen from the new point in the same direction, and such a measurement cannot fix the new point.</translation>
    </message>
    <message>
        <source>alfa 1</source>
        <translation>alpha 1</translation>
    </message>
    <message>
        <source>alfa 2</source>
        <translation>alpha 2</translation>
    </message>
    <message>
        <source>beta 1</source>
        <translation>beta 1</translation>
    </message>
    <message>
        <source>beta 2</source>
        <translation>beta 2</translation>
    </message>
    <message>
        <source>Uhol </source>
        <translation>The angle </translation>
    </message>
    <message>
        <source> je nula: daný bod by ležal na priamke 4–5 a lúče k nemu by sa nepretli.</source>
        <translation> is zero: the given point would lie on the line 4–5 and the rays to it would not intersect.</translation>
    </message>
    <message>
        <source>alfa 1 + beta 1 = </source>
        <translation>alpha 1 + beta 1 = </translation>
    </message>
    <message>
        <source>: lúče z bodov 4 a 5 k bodu 2 sú rovnobežné, takže sa v bode 2 nestretnú.</source>
        <translation>: the rays from points 4 and 5 to point 2 are parallel, so they do not meet at point 2.</translation>
    </message>
    <message>
        <source>alfa 2 + beta 2 = </source>
        <translation>alpha 2 + beta 2 = </translation>
    </message>
    <message>
        <source>: lúče z bodov 4 a 5 k bodu 1 sú rovnobežné, takže sa v bode 1 nestretnú.</source>
        <translation>: the rays from points 4 and 5 to point 1 are parallel, so they do not meet at point 1.</translation>
    </message>
    <message>
        <source>alfa 1 = alfa 2 a beta 1 = beta 2: body 1 a 2 by sa z bodov 4 a 5 videli v tých istých smeroch, teda na jednom mieste, hoci majú rôzne súradnice.</source>
        <translation>alpha 1 = alpha 2 and beta 1 = beta 2: points 1 and 2 would be seen from points 4 and 5 in the same directions, that is in one place, though their coordinates differ.</translation>
    </message>
    <message>
        <source>Z toho istého dôvodu sa nedá vypočítať ani uhol trojuholníka pri bode 2. Ďalšie hlásenie ukončí výpočet.</source>
        <translation>For the same reason the triangle&apos;s angle at point 2 cannot be computed either. The next message ends the computation.</translation>
    </message>
    <message>
        <source>Uhol trojuholníka pri bode 1 sa nedá vypočítať: jeho kosínus vyšiel mimo intervalu od −1 do 1.</source>
        <translation>The triangle&apos;s angle at point 1 cannot be computed: its cosine came out of the interval from −1 to 1.</translation>
    </message>
</context>
<context>
    <name>fileerror</name>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>je to pomenovaná rúra, nie obyčajný súbor</source>
        <translation>it is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>je to zariadenie, nie obyčajný súbor</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>je to soket, nie obyčajný súbor</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>nie je to obyčajný súbor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá zapísať: %2.</source>
        <translation>The file “%1” cannot be written: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo zapísať celý: %2.</source>
        <translation>The file “%1” could not be written whole: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: %2.</source>
        <translation>The file “%1” could not be saved: %2.</translation>
    </message>
</context>
<context>
    <name>generate</name>
    <message>
        <source>suradnice-batch generate</source>
        <translation>suradnice-batch generate</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Priečinok pre súbory triedy.</source>
        <translation>The folder for the class&apos;s files.</translation>
    </message>
    <message>
        <source>úloha=počet</source>
        <translation>task=count</translation>
    </message>
    <message>
        <source>Úloha (rajon, smery, uhly, dlzky, nazad, hansen alebo 1–6) a počet cvičení; opakuje sa, alebo rajon=3,nazad=2. Najviac 1000 cvičení spolu.</source>
        <translation>The task (rajon, smery, uhly, dlzky, nazad, hansen or 1–6) and the number of exercises; repeated, or rajon=3,nazad=2. At most 1000 exercises in all.</translation>
    </message>
    <message>
        <source>Rozsah súradníc: miestny (Y, X 1000–9000 m) alebo veľkosti S-JTSK (Y 400000–600000, X 1100000–1300000 m).</source>
        <translation>Range of coordinates: local (Y, X 1000–9000 m) or of S-JTSK size (Y 400000–600000, X 1100000–1300000 m).</translation>
    </message>
    <message>
        <source>Vlastný rozsah súradníc Y [m].</source>
        <translation>Own range of the coordinates Y [m].</translation>
    </message>
    <message>
        <source>Vlastný rozsah súradníc X [m].</source>
        <translation>Own range of the coordinates X [m].</translation>
    </message>
    <message>
        <source>Dĺžky zámer a základníc [m], predvolene 100:2000, od 1 do 1000000.</source>
        <translation>Lengths of the sights and bases [m], by default 100:2000, from 1 to 1000000.</translation>
    </message>
    <message>
        <source>Počítať aj presnosť.</source>
        <translation>Compute the accuracy too.</translation>
    </message>
    <message>
        <source>mXY daných bodov [m], predvolene 0.02.</source>
        <translation>mXY of the given points [m], by default 0.02.</translation>
    </message>
    <message>
        <source>Stredná chyba uhla [gon], predvolene 0.001.</source>
        <translation>Mean error of an angle [gon], by default 0.001.</translation>
    </message>
    <message>
        <source>Stredná chyba dĺžky [m], predvolene 0.01.</source>
        <translation>Mean error of a distance [m], by default 0.01.</translation>
    </message>
    <message>
        <source>Uhly zaokrúhlené na 0.1 mgon (predvolene) alebo 1 mgon.</source>
        <translation>Angles rounded to 0.1 mgon (the default) or 1 mgon.</translation>
    </message>
    <message>
        <source>Pridať náhodné chyby podľa stredných chýb; súbory cvičení potom tieto stredné chyby uvádzajú aj bez --accuracy.</source>
        <translation>Add random errors by the mean errors; the exercise files then state these mean errors even without --accuracy.</translation>
    </message>
    <message>
        <source>Najväčšia mXY nového bodu [m]; predvolene trojnásobok mXY bodu určeného jednou najdlhšou zámerou.</source>
        <translation>The largest mXY of a new point [m]; by default three times the mXY of a point fixed by one longest sight.</translation>
    </message>
    <message>
        <source>Semeno (predvolene 1); to isté semeno dá tie isté cvičenia.</source>
        <translation>The seed (by default 1); the same seed gives the same exercises.</translation>
    </message>
    <message>
        <source>Všetky cvičenia v jednom súbore cvicenia.sur.</source>
        <translation>All exercises in one file cvicenia.sur.</translation>
    </message>
    <message>
        <source>Bez PDF zadaní a kľúča.</source>
        <translation>No PDF assignments and key.</translation>
    </message>
    <message>
        <source>Priečinok so súbormi skoršej triedy (cvicenie-N.sur, cvicenia.sur, kluc.*, zadania.pdf): nová trieda ich nahradí a tie, ktoré neprepíše, odstráni. Bez tejto voľby sa takýto priečinok odmietne.</source>
        <translation>A folder with the files of an earlier class (cvicenie-N.sur, cvicenia.sur, kluc.*, zadania.pdf): the new class replaces them and removes those it does not overwrite. Without this option such a folder is refused.</translation>
    </message>
    <message>
        <source>Desatinný oddeľovač čísel kľúča (kluc.txt) a listov PDF: . (predvolený) alebo ,. Súbory cvičení majú vždy bodku.</source>
        <translation>Decimal separator of the numbers of the key (kluc.txt) and of the PDF sheets: . (the default) or ,. Exercise files always have a point.</translation>
    </message>
    <message>
        <source>suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… [voľby]</source>
        <translation>suradnice-batch generate --out FOLDER --task TASK=COUNT… [options]</translation>
    </message>
    <message>
        <source>Vytvorí cvičenia pre triedu zo semena: súbor cvičenia pre každého študenta (alebo jeden so všetkými), kľúč s výsledkami a protokolmi (kluc.sur, kluc.txt) a listy PDF so zadaniami a s kľúčom. Čísla volieb sa píšu s desatinnou bodkou.</source>
        <translation>Makes a class&apos;s exercises from a seed: an exercise file for each student (or one with all of them), a key with the results and protocols (kluc.sur, kluc.txt) and PDF sheets with the assignments and the key. The options&apos; numbers are written with a decimal point.</translation>
    </message>
    <message>
        <source>Každý počet, rozsah a stredná chyba sa preverí skôr, než sa čokoľvek vytvorí; hodnota mimo svojich hraníc skončí kódom 2.</source>
        <translation>Every count, range and mean error is checked before anything is made; a value outside its bounds ends with status 2.</translation>
    </message>
    <message>
        <source>Nastavenia mimo hraníc, rozsahy, v ktorých sa nenájde dobrý útvar, priečinok, ktorý sa nedá vytvoriť, a priečinok so skoršou triedou bez --force skončia kódom 2 a nič nezapíšu; súbor triedy, ktorý sa nedá zapísať, kódom 1.</source>
        <translation>Settings outside their bounds, ranges in which no good figure is found, a folder that cannot be made and a folder with an earlier class without --force end with status 2 and write nothing; a class file that cannot be written, with status 1.</translation>
    </message>
    <message>
        <source>Nečakaný argument %1.</source>
        <translation>Unexpected argument %1.</translation>
    </message>
    <message>
        <source>Zlá hodnota voľby --%1: %2.</source>
        <translation>Bad value of the option --%1: %2.</translation>
    </message>
    <message>
        <source>%1 nie je ÚLOHA=POČET.</source>
        <translation>%1 is not TASK=COUNT.</translation>
    </message>
    <message>
        <source>Chýba --out PRIEČINOK.</source>
        <translation>--out FOLDER is missing.</translation>
    </message>
    <message>
        <source>Chýba --task ÚLOHA=POČET.</source>
        <translation>--task TASK=COUNT is missing.</translation>
    </message>
    <message>
        <source>generate: </source>
        <translation>generate: </translation>
    </message>
    <message>
        <source>PDF potrebujú QGuiApplication (alebo použite --no-pdf).</source>
        <translation>The PDFs need a QGuiApplication (or use --no-pdf).</translation>
    </message>
    <message>
        <source>Priečinok %1 obsahuje súbory skoršej triedy (%2). Nová trieda ich nahradí s voľbou --force; inak zvoľte iný priečinok.</source>
        <translation>The folder %1 holds the files of an earlier class (%2). The new class replaces them with the option --force; else choose another folder.</translation>
    </message>
    <message>
        <source>Priečinok %1 sa nedá vytvoriť.</source>
        <translation>The folder %1 cannot be made.</translation>
    </message>
    <message>
        <source>Vytvorených </source>
        <translation>Made </translation>
    </message>
    <message>
        <source> cvičení (semeno </source>
        <translation> exercises (seed </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Súradnice: výpočet súradníc bodov v rovinnej geodézii.</source>
        <translation>Súradnice: coordinates of points in plane surveying.</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Cvičenie (.sur), ktoré sa otvorí pri štarte.</source>
        <translation>An exercise (.sur) to open at the start.</translation>
    </message>
    <message>
        <source>[súbor]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>Program otvorí naraz len jeden súbor.</source>
        <translation>The program opens only one file at a time.</translation>
    </message>
    <message>
        <source>suradnice-batch: štandardné prúdy sa nedajú otvoriť.
</source>
        <translation>suradnice-batch: the standard streams cannot be opened.
</translation>
    </message>
</context>
<context>
    <name>plan</name>
    <message>
        <source>M   bez rozmeru – všetky body v jednom mieste</source>
        <translation>M   no extent – all points in one place</translation>
    </message>
    <message>
        <source>M   bez mierky – obrazec sa nedá zobraziť v mierke</source>
        <translation>M   no scale – the figure cannot be shown to scale</translation>
    </message>
    <message>
        <source>č.b.  [ Y   X ]</source>
        <translation>pt.  [ Y   X ]</translation>
    </message>
    <message>
        <source> Prvky strednej elipsy chýb:</source>
        <translation> Elements of the mean error ellipse:</translation>
    </message>
    <message>
        <source>č.b. { A[mm]  B[mm]  ROT[grad] }</source>
        <translation>pt. { A[mm]  B[mm]  ROT[grad] }</translation>
    </message>
    <message>
        <source>M   1 : </source>
        <translation>M   1 : </translation>
    </message>
</context>
<context>
    <name>planexport</name>
    <message>
        <source>Súradnice: polohopisný plán v mierke %1</source>
        <translation>Súradnice: situation plan at the scale %1</translation>
    </message>
    <message>
        <source>Na obrázok %1 × %2 bodov nie je dosť pamäte.</source>
        <translation>There is not enough memory for a picture of %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Obrázok sa nedá uložiť ako PNG.</source>
        <translation>The picture cannot be saved as PNG.</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Obrázok má %1 × %2 bodov; program číta obrázky najviac do %3 × %3 bodov.</source>
        <translation>The picture has %1 × %2 pixels; the program reads pictures of at most %3 × %3 pixels.</translation>
    </message>
    <message>
        <source>Na obrázok nie je dosť pamäte.</source>
        <translation>There is not enough memory for the picture.</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť</source>
        <translation>The printing could not be started</translation>
    </message>
    <message>
        <source>Tlač sa nepodarilo spustiť.</source>
        <translation>The printing could not be started.</translation>
    </message>
    <message>
        <source>Chýba súčasť programu, ktorá tlačí: %1.</source>
        <translation>The part of the program that prints is missing: %1.</translation>
    </message>
</context>
<context>
    <name>protocol</name>
    <message>
        <source>rozptyl súradnice X</source>
        <translation>variance of the coordinate X</translation>
    </message>
    <message>
        <source>rozptyl súradnice Y</source>
        <translation>variance of the coordinate Y</translation>
    </message>
    <message>
        <source>kovariancia X a Y</source>
        <translation>covariance of X and Y</translation>
    </message>
    <message>
        <source>Údaje o výpočte</source>
        <translation>About the computation</translation>
    </message>
    <message>
        <source>Dátum a čas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Presnosť</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>počíta sa</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>nepočíta sa</source>
        <translation>not computed</translation>
    </message>
    <message>
        <source>Dané hodnoty</source>
        <translation>Given values</translation>
    </message>
    <message>
        <source>mXY [m]</source>
        <translation>mXY [m]</translation>
    </message>
    <message>
        <source>Dané body</source>
        <translation>Given points</translation>
    </message>
    <message>
        <source>meraná veličina</source>
        <translation>measured quantity</translation>
    </message>
    <message>
        <source>stredná chyba</source>
        <translation>mean error</translation>
    </message>
    <message>
        <source>Merané hodnoty</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>veličina</source>
        <translation>quantity</translation>
    </message>
    <message>
        <source>význam</source>
        <translation>meaning</translation>
    </message>
    <message>
        <source>Medzivýsledky</source>
        <translation>Intermediate results</translation>
    </message>
    <message>
        <source>Výpočet sa zastavil pred prvým medzivýsledkom.</source>
        <translation>The computation stopped before the first intermediate result.</translation>
    </message>
    <message>
        <source>V poradí výpočtu</source>
        <translation>In the order of the computation</translation>
    </message>
    <message>
        <source>Výsledok</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Nové body</source>
        <translation>New points</translation>
    </message>
    <message>
        <source>Kontrola výpočtom späť</source>
        <translation>Check by back computation</translation>
    </message>
    <message>
        <source>Merané hodnoty vypočítané znova z výsledku a daných bodov; rozdiel je zadaná mínus vypočítaná hodnota.</source>
        <translation>The measured values computed again from the result and the given points; the difference is the value typed minus the computed one.</translation>
    </message>
    <message>
        <source>zadaná</source>
        <translation>typed</translation>
    </message>
    <message>
        <source>vypočítaná</source>
        <translation>computed</translation>
    </message>
    <message>
        <source>Matica A (derivácie meraných veličín podľa hľadaných súradníc)</source>
        <translation>Matrix A (derivatives of the measured quantities by the sought coordinates)</translation>
    </message>
    <message>
        <source>Matica B (derivácie podľa daných súradníc)</source>
        <translation>Matrix B (derivatives by the given coordinates)</translation>
    </message>
    <message>
        <source>Kovariančná matica meraných veličín Ql</source>
        <translation>Covariance matrix of the measured quantities Ql</translation>
    </message>
    <message>
        <source>Kovariančná matica daných súradníc Qc</source>
        <translation>Covariance matrix of the given coordinates Qc</translation>
    </message>
    <message>
        <source>Kovariančná matica nových bodov Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ, T = −A⁻¹·B</source>
        <translation>Covariance matrix of the new points Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ, T = −A⁻¹·B</translation>
    </message>
    <message>
        <source>Riadky uhlov sú v radiánoch na meter, ich rozptyly v radiánoch na druhú; ostatné v metroch.</source>
        <translation>The rows of angles are in radians per metre, their variances in radians squared; the others in metres.</translation>
    </message>
    <message>
        <source>Prvky presnosti</source>
        <translation>Accuracy elements</translation>
    </message>
    <message>
        <source>Diagnostika útvaru</source>
        <translation>Diagnostics of the figure</translation>
    </message>
    <message>
        <source>Rajón nemá kritickú polohu; útvar sa neposudzuje.</source>
        <translation>The polar point has no critical position; the figure is not judged.</translation>
    </message>
    <message>
        <source>ukazovateľ</source>
        <translation>indicator</translation>
    </message>
    <message>
        <source>posúdenie</source>
        <translation>verdict</translation>
    </message>
    <message>
        <source>slabý</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>dobrý</source>
        <translation>good</translation>
    </message>
    <message>
        <source>Stredná súradnicová chyba mXY = √((qXX + qYY)/2) sa porovnáva s hranicou </source>
        <translation>The mean coordinate error mXY = √((qXX + qYY)/2) is compared with the limit </translation>
    </message>
    <message>
        <source>hranica [m]</source>
        <translation>limit [m]</translation>
    </message>
    <message>
        <source>nedá sa posúdiť</source>
        <translation>cannot be judged</translation>
    </message>
    <message>
        <source>Výpočet sa nepodaril</source>
        <translation>The computation failed</translation>
    </message>
    <message>
        <source>Posledný výpočet skončil chybou; protokol preto neuvádza výsledok. Program ohlásil:</source>
        <translation>The last computation ended in an error; the protocol therefore states no result. The program reported:</translation>
    </message>
    <message>
        <source>Chybný text je v poli </source>
        <translation>The wrong text is in the field </translation>
    </message>
    <message>
        <source>Hodnoty študenta</source>
        <translation>The student&apos;s values</translation>
    </message>
    <message>
        <source>Hodnoty, ktoré zapísal študent, porovnané s hodnotami programu. Tolerancie: </source>
        <translation>The values the student typed, compared with the program&apos;s values. Tolerances: </translation>
    </message>
    <message>
        <source>študent</source>
        <translation>student</translation>
    </message>
    <message>
        <source> – tu sa výpočet pokazil</source>
        <translation> – here the computation went wrong</translation>
    </message>
    <message>
        <source>Výpočet sa pokazil v kroku </source>
        <translation>The computation went wrong at step </translation>
    </message>
    <message>
        <source>, bod </source>
        <translation>, point </translation>
    </message>
    <message>
        <source>Protokol výpočtu – </source>
        <translation>Computation protocol – </translation>
    </message>
    <message>
        <source>Mapa presnosti</source>
        <translation>Accuracy map</translation>
    </message>
    <message>
        <source>Protokol výpočtu – cvičenie č. </source>
        <translation>Computation protocol – exercise no. </translation>
    </message>
    <message>
        <source>Cvičenie</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Cvičenie sa nedá prečítať</source>
        <translation>The exercise cannot be read</translation>
    </message>
    <message>
        <source>Cvičenie sa zo súboru nedá prečítať, preto sa nepočítalo a protokol neuvádza hodnoty ani výsledok. Program ohlásil:</source>
        <translation>The exercise cannot be read from the file, so it was not computed and the protocol states no values and no result. The program reported:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;sk&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;title&gt;</source>
        <translation>&lt;!DOCTYPE html&gt;
&lt;html lang=&quot;en&quot;&gt;
&lt;head&gt;
&lt;meta charset=&quot;utf-8&quot;&gt;
&lt;title&gt;</translation>
    </message>
    <message>
        <source> – pokračovanie</source>
        <translation> – continued</translation>
    </message>
    <message>
        <source>č. b.</source>
        <translation>pt. no.</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>jednotka</source>
        <translation>unit</translation>
    </message>
    <message>
        <source>rozdiel</source>
        <translation>difference</translation>
    </message>
    <message>
        <source>hranice</source>
        <translation>bounds</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>vyhovuje</source>
        <translation>meets it</translation>
    </message>
    <message>
        <source>nevyhovuje</source>
        <translation>does not meet it</translation>
    </message>
</context>
<context>
    <name>sheet</name>
    <message>
        <source>spojnica daných bodov</source>
        <translation>line between given points</translation>
    </message>
    <message>
        <source>zámera</source>
        <translation>sight</translation>
    </message>
    <message>
        <source>zámera z určovaného bodu</source>
        <translation>sight from the point being fixed</translation>
    </message>
    <message>
        <source>spojnica určovaných bodov</source>
        <translation>line between the points being fixed</translation>
    </message>
    <message>
        <source>Plán ešte nie je nakreslený – najprv vypočítaj úlohu</source>
        <translation>The plan is not drawn yet – compute the task first</translation>
    </message>
    <message>
        <source>Plán nemá rozmer – všetky body sú v jednom mieste</source>
        <translation>The plan has no extent – all points are in one place</translation>
    </message>
    <message>
        <source>Obrazec sa nedá zobraziť v mierke</source>
        <translation>The figure cannot be shown to scale</translation>
    </message>
    <message>
        <source>Obrazec sa nezmestí na hárok </source>
        <translation>The figure does not fit on the sheet </translation>
    </message>
    <message>
        <source> ani v mierke </source>
        <translation> even at the scale </translation>
    </message>
    <message>
        <source>Obrazec sa v mierke </source>
        <translation>At the scale </translation>
    </message>
    <message>
        <source> nezmestí na hárok </source>
        <translation> the figure does not fit on the sheet </translation>
    </message>
    <message>
        <source>; najväčšia mierka, v ktorej sa zmestí, je </source>
        <translation>; the largest scale at which it fits is </translation>
    </message>
    <message>
        <source>Polohopisný plán – </source>
        <translation>Situation plan – </translation>
    </message>
    <message>
        <source>M </source>
        <translation>M </translation>
    </message>
    <message>
        <source>Dátum: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Súbor: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>Vypracoval: </source>
        <translation>Drawn by: </translation>
    </message>
    <message>
        <source>č.b.</source>
        <translation>pt.</translation>
    </message>
    <message>
        <source>Y [m]</source>
        <translation>Y [m]</translation>
    </message>
    <message>
        <source>X [m]</source>
        <translation>X [m]</translation>
    </message>
    <message>
        <source>Prvky strednej elipsy chýb</source>
        <translation>Elements of the mean error ellipse</translation>
    </message>
    <message>
        <source>A [mm]</source>
        <translation>A [mm]</translation>
    </message>
    <message>
        <source>B [mm]</source>
        <translation>B [mm]</translation>
    </message>
    <message>
        <source>ROT [g]</source>
        <translation>ROT [g]</translation>
    </message>
    <message>
        <source>stredná elipsa chýb, zväčšená </source>
        <translation>mean error ellipse, magnified </translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>Mierka </source>
        <translation>Scale </translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>solutions</name>
    <message>
        <source>tg σ1</source>
        <translation>tan σ1</translation>
    </message>
    <message>
        <source>tangens smerníka z bodu 1</source>
        <translation>tangent of the bearing from point 1</translation>
    </message>
    <message>
        <source>tg σ2</source>
        <translation>tan σ2</translation>
    </message>
    <message>
        <source>tangens smerníka z bodu 2</source>
        <translation>tangent of the bearing from point 2</translation>
    </message>
    <message>
        <source>prírastok X od bodu 1: ((Y1 − Y2) − (X1 − X2)·tg σ2) / (tg σ2 − tg σ1)</source>
        <translation>increment of X from point 1: ((Y1 − Y2) − (X1 − X2)·tan σ2) / (tan σ2 − tan σ1)</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na bod 2</source>
        <translation>bearing from point 1 to point 2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 + uhol</source>
        <translation>bearing from point 1 to the new point: σ12 + angle</translation>
    </message>
    <message>
        <source>smerník 1, zredukovaný do &lt;0, 400)</source>
        <translation>bearing 1, reduced into &lt;0, 400)</translation>
    </message>
    <message>
        <source>smerník 2, zredukovaný do &lt;0, 400)</source>
        <translation>bearing 2, reduced into &lt;0, 400)</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na bod 1</source>
        <translation>bearing from point 2 to point 1</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na nový bod: σ21 + uhol 2</source>
        <translation>bearing from point 2 to the new point: σ21 + angle 2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 + uhol 1</source>
        <translation>bearing from point 1 to the new point: σ12 + angle 1</translation>
    </message>
    <message>
        <source>dĺžka 1–2</source>
        <translation>distance 1–2</translation>
    </message>
    <message>
        <source>uhol pri bode 1 z kosínusovej vety</source>
        <translation>angle at point 1 by the cosine rule</translation>
    </message>
    <message>
        <source>uhol pri bode 2 z kosínusovej vety</source>
        <translation>angle at point 2 by the cosine rule</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na nový bod: σ21 + ω2</source>
        <translation>bearing from point 2 to the new point: σ21 + ω2</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na nový bod: σ12 − ω1</source>
        <translation>bearing from point 1 to the new point: σ12 − ω1</translation>
    </message>
    <message>
        <source>smerník z bodu 2 na bod 3</source>
        <translation>bearing from point 2 to point 3</translation>
    </message>
    <message>
        <source>dĺžka 2–3</source>
        <translation>distance 2–3</translation>
    </message>
    <message>
        <source>smerník z bodu 3 na bod 2</source>
        <translation>bearing from point 3 to point 2</translation>
    </message>
    <message>
        <source>uhol pri bode 2 medzi smermi na body 1 a 3: σ12 − σ32</source>
        <translation>angle at point 2 between the directions to points 1 and 3: σ12 − σ32</translation>
    </message>
    <message>
        <source>polovičný súčet uhlov pri bodoch 1 a 3: (400 − δ − ω1 − ω2) / 2</source>
        <translation>half the sum of the angles at points 1 and 3: (400 − δ − ω1 − ω2) / 2</translation>
    </message>
    <message>
        <source>pomocný uhol: tg μ = s12·sin ω2 / (s23·sin ω1)</source>
        <translation>auxiliary angle: tan μ = s12·sin ω2 / (s23·sin ω1)</translation>
    </message>
    <message>
        <source>tg H</source>
        <translation>tan H</translation>
    </message>
    <message>
        <source>tangens H</source>
        <translation>tangent of H</translation>
    </message>
    <message>
        <source>pomocný uhol zväčšený o 50 gon</source>
        <translation>auxiliary angle increased by 50 gon</translation>
    </message>
    <message>
        <source>polovičný rozdiel uhlov pri bodoch 1 a 3: tg Δ = tg H / tg(μ + 50)</source>
        <translation>half the difference of the angles at points 1 and 3: tan Δ = tan H / tan(μ + 50)</translation>
    </message>
    <message>
        <source>uhol pri bode 1 v trojuholníku 1–2–4: H + Δ</source>
        <translation>angle at point 1 in the triangle 1–2–4: H + Δ</translation>
    </message>
    <message>
        <source>uhol pri bode 2 v trojuholníku 1–2–4: 200 − φ − ω1</source>
        <translation>angle at point 2 in the triangle 1–2–4: 200 − φ − ω1</translation>
    </message>
    <message>
        <source>dĺžka 1–4 zo sínusovej vety: s12·sin ε / sin ω1</source>
        <translation>distance 1–4 by the sine rule: s12·sin ε / sin ω1</translation>
    </message>
    <message>
        <source>smerník z bodu 1 na bod 4: σ12 + φ</source>
        <translation>bearing from point 1 to point 4: σ12 + φ</translation>
    </message>
    <message>
        <source>cotg α1</source>
        <translation>cot α1</translation>
    </message>
    <message>
        <source>kotangens uhla α1</source>
        <translation>cotangent of the angle α1</translation>
    </message>
    <message>
        <source>cotg α2</source>
        <translation>cot α2</translation>
    </message>
    <message>
        <source>kotangens uhla α2</source>
        <translation>cotangent of the angle α2</translation>
    </message>
    <message>
        <source>cotg β1</source>
        <translation>cot β1</translation>
    </message>
    <message>
        <source>kotangens uhla β1</source>
        <translation>cotangent of the angle β1</translation>
    </message>
    <message>
        <source>cotg β2</source>
        <translation>cot β2</translation>
    </message>
    <message>
        <source>kotangens uhla β2</source>
        <translation>cotangent of the angle β2</translation>
    </message>
    <message>
        <source>cotg α2 + cotg β2</source>
        <translation>cot α2 + cot β2</translation>
    </message>
    <message>
        <source>cotg α1 + cotg β1</source>
        <translation>cot α1 + cot β1</translation>
    </message>
    <message>
        <source>100·cotg α1/S1 − 100·cotg α2/S</source>
        <translation>100·cot α1/S1 − 100·cot α2/S</translation>
    </message>
</context>
<context>
    <name>tasks</name>
    <message>
        <source>Rajón</source>
        <translation>Polar point</translation>
    </message>
    <message>
        <source>Výpočet súradnic bodu riešením rajónu</source>
        <translation>Coordinates of a point by the polar method</translation>
    </message>
    <message>
        <source>dĺžka</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 (stanovisko) k novému bodu 4, v metroch</source>
        <translation>Horizontal distance from point 1 (the station) to the new point 4, in metres</translation>
    </message>
    <message>
        <source>Uhol na bode 1 od bodu 2 k novému bodu 4</source>
        <translation>Angle at point 1 from point 2 to the new point 4</translation>
    </message>
    <message>
        <source>dĺžka 1–4</source>
        <translation>distance 1–4</translation>
    </message>
    <message>
        <source>uhol pri 1</source>
        <translation>angle at 1</translation>
    </message>
    <message>
        <source>Výpočet súradníc bodu riešením rajónu</source>
        <translation>Coordinates of a point by the polar method</translation>
    </message>
    <message>
        <source> – stanovisko</source>
        <translation> – station</translation>
    </message>
    <message>
        <source> – orientačný bod</source>
        <translation> – reference point</translation>
    </message>
    <message>
        <source>Pretínanie napred z orientovaných smerov</source>
        <translation>Forward intersection from bearings</translation>
    </message>
    <message>
        <source>smernik 1</source>
        <translation>bearing 1</translation>
    </message>
    <message>
        <source>Smerník z bodu 1 k novému bodu 4</source>
        <translation>Bearing from point 1 to the new point 4</translation>
    </message>
    <message>
        <source>smerník 2</source>
        <translation>bearing 2</translation>
    </message>
    <message>
        <source>Smerník z bodu 2 k novému bodu 4</source>
        <translation>Bearing from point 2 to the new point 4</translation>
    </message>
    <message>
        <source>uhol pri 2</source>
        <translation>angle at 2</translation>
    </message>
    <message>
        <source>priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon.</source>
        <translation>the lines from points 1 and 2 intersect at point 4 at an angle of 0 or 200 gon.</translation>
    </message>
    <message>
        <source>Pretínanie napred z uhlov</source>
        <translation>Forward intersection from angles</translation>
    </message>
    <message>
        <source>uhol 1</source>
        <translation>angle 1</translation>
    </message>
    <message>
        <source>uhol 2</source>
        <translation>angle 2</translation>
    </message>
    <message>
        <source>Uhol na bode 2 od bodu 1 k novému bodu 4</source>
        <translation>Angle at point 2 from point 1 to the new point 4</translation>
    </message>
    <message>
        <source>Pretínanie napred z dĺžok</source>
        <translation>Forward intersection from distances</translation>
    </message>
    <message>
        <source>dlzka 1</source>
        <translation>distance 1</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 1 k novému bodu 4, v metroch</source>
        <translation>Horizontal distance from point 1 to the new point 4, in metres</translation>
    </message>
    <message>
        <source>dlzka 2</source>
        <translation>distance 2</translation>
    </message>
    <message>
        <source>Vodorovná dĺžka z bodu 2 k novému bodu 4, v metroch</source>
        <translation>Horizontal distance from point 2 to the new point 4, in metres</translation>
    </message>
    <message>
        <source>dĺžka 2–4</source>
        <translation>distance 2–4</translation>
    </message>
    <message>
        <source>kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú.</source>
        <translation>the circles about points 1 and 2 touch at point 4.</translation>
    </message>
    <message>
        <source>kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú</source>
        <translation>the circles about points 1 and 2 touch at point 4</translation>
    </message>
    <message>
        <source>Pretínanie nazad</source>
        <translation>Resection</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 1 k bodu 2</source>
        <translation>Angle at the new point 4 from point 1 to point 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 2 k bodu 3</source>
        <translation>Angle at the new point 4 from point 2 to point 3</translation>
    </message>
    <message>
        <source>ω1</source>
        <translation>ω1</translation>
    </message>
    <message>
        <source>ω2</source>
        <translation>ω2</translation>
    </message>
    <message>
        <source>bod 4 leží na nebezpečnej kružnici cez body 1, 2 a 3.</source>
        <translation>point 4 lies on the danger circle through points 1, 2 and 3.</translation>
    </message>
    <message>
        <source>bod 4 leží na nebezpečnej kružnici, ktorá prechádza bodmi 1, 2 a 3</source>
        <translation>point 4 lies on the danger circle that passes through points 1, 2 and 3</translation>
    </message>
    <message>
        <source> – daný bod, pozorovaný z nového bodu 4</source>
        <translation> – given point, observed from the new point 4</translation>
    </message>
    <message>
        <source>Hansenova úloha</source>
        <translation>Hansen&apos;s problem</translation>
    </message>
    <message>
        <source>Riešenie Hansenovej úlohy</source>
        <translation>Solution of Hansen&apos;s problem</translation>
    </message>
    <message>
        <source>alfa 1</source>
        <translation>alpha 1</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 5 k bodu 2</source>
        <translation>Angle at the new point 4 from point 5 to point 2</translation>
    </message>
    <message>
        <source>alfa 2</source>
        <translation>alpha 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 4 od bodu 5 k bodu 1</source>
        <translation>Angle at the new point 4 from point 5 to point 1</translation>
    </message>
    <message>
        <source>beta 1</source>
        <translation>beta 1</translation>
    </message>
    <message>
        <source>Uhol na novom bode 5 od bodu 2 k bodu 4</source>
        <translation>Angle at the new point 5 from point 2 to point 4</translation>
    </message>
    <message>
        <source>beta 2</source>
        <translation>beta 2</translation>
    </message>
    <message>
        <source>Uhol na novom bode 5 od bodu 1 k bodu 4</source>
        <translation>Angle at the new point 5 from point 1 to point 4</translation>
    </message>
    <message>
        <source>β2</source>
        <translation>β2</translation>
    </message>
    <message>
        <source>β1</source>
        <translation>β1</translation>
    </message>
    <message>
        <source>α1</source>
        <translation>α1</translation>
    </message>
    <message>
        <source>α2</source>
        <translation>α2</translation>
    </message>
    <message>
        <source>podmienky merania sú v bode 4 rovnobežné.</source>
        <translation>the measurement conditions are parallel at point 4.</translation>
    </message>
    <message>
        <source>priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon</source>
        <translation>the lines from points 1 and 2 intersect at point 4 at an angle of 0 or 200 gon</translation>
    </message>
</context>
</TS>
