TEXTS = {
    "okno_tytul": "QORV – naprawa menu",
    "okno_naglowek": "Odzyskaj menu i wstążkę",
    "okno_podtytul": "Plik menu głównego zostanie zastąpiony kopią zapasową.\n"
    "Obecny plik zachowamy obok, z końcówką .qorv-broken.",
    "okno_odzyskaj": "Odzyskaj zalecaną wersję",
    "okno_zalecane": "Zalecana jest pierwsza sprawna wersja z listy.",
    "okno_albo_wybierz": "Albo wybierz wersję samodzielnie:",
    "okno_przywroc_wybrana": "Przywróć wybraną",
    "typ_baseline": "sprzed instalacji QORV",
    "typ_auto": "kopia automatyczna",
    "stan_ok": "sprawna",
    "stan_uszkodzony": "uszkodzona",
    "okno_restart_tytul": "QORV – uruchom program ponownie",
    "okno_restart_naglowek": "Menu zostało przywrócone",
    "okno_restart_zrestartuj": "Zamknij Tolvaris i uruchom go ponownie,\naby wstążka na pewno wróciła.",
    "okno_restart_rysunki": "Przedtem zapisz otwarte rysunki.",
    "okno_restart_ok": "Rozumiem",
}
