<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>TExportPlanu</name>
    <message>
        <source>Exportovať plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Formát:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF – hárok v mierke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG – hárok v mierke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG – plán ako v okne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG – hárok v mierke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF – výkres v súradniciach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na výšku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>na šírku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mierka:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zväčšenie elíps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ×</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rozlíšenie PNG:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>150 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF: osi bez otočenia (x = Y, y = X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vypracoval:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THlavne</name>
    <message>
        <source>Výpočet súradnic bodu riešením rajónu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Č. B.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y  [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X  [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mXY  [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merané hodnoty (prip. ich stredné chyby)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rataj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slabý útvar – pozri protokol (F7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výsledky:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Súbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Posledné súbory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prí&amp;klady</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Úlohy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nastavenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Výstup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nový</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Otvoriť…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uložiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť &amp;ako…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rajon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;orientovaných smerov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretínanie napred z &amp;uhlov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretínanie napred z  &amp;dĺžok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pretínanie na&amp;zad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hansenova úloha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítaj presnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zobraz pozadie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraz &amp;schemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Nakresli situáciu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exportovať plán…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tlačiť plán…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Protokol výpočtu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopírovať výsledky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pomocník</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No&amp;vé cvičenia…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skontrolovať výpočet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKontrola</name>
    <message>
        <source>Kontrola výpočtu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapíšte do stĺpca „Vaša hodnota“ hodnoty, ktoré ste vypočítali, v poradí protokolu. Každý riadok sa porovná s hodnotou programu v tolerancii svojho druhu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukázať &amp;hodnoty programu (pre učiteľa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vymazať hodnoty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNoveCvicenia</name>
    <message>
        <source>Nové cvičenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Úlohy a počty cvičení&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úloha 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úloha 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úloha 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úloha 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úloha 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>úloha 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Rozsah súradníc a dĺžok&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;miestny systém</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veľkosť S-&amp;JTSK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y od – do [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X od – do [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dĺžky od – do [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžky zámer a základníc útvaru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Merania a presnosť&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uhly zaokrúhliť na</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dĺžky na 1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počítať &amp;presnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mXY daných bodov [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stredná chyba uhla [gon]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stredná chyba dĺžky [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hranica mXY nových bodov [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>predvolená</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najväčšia stredná súradnicová chyba nového bodu, akú smie mať útvar cvičenia, počítaná zo stredných chýb vyššie aj bez presnosti v cvičeniach. Prázdne pole: trojnásobok mXY bodu určeného jednou najdlhšou zámerou z daného bodu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pridať &amp;náhodné chyby podľa stredných chýb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semeno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To isté semeno dá na každom počítači tie isté cvičenia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Výstup&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vybrať…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>všetky cvičenia v &amp;jednom súbore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vytvoriť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TObsPlan</name>
    <message>
        <source>Polohopisný plán</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemoText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlač  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mapa presnosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportovať plán…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť plán…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProtokol</name>
    <message>
        <source>Protokol výpočtu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hranica mXY [m]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protokol posúdi, či stredná súradnicová chyba každého nového bodu neprekračuje túto hranicu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hranica strednej súradnicovej chyby v metroch, napríklad 0,03.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kopírovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tlačiť…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Uložiť…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
