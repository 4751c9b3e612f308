TEXTS = {
    "tytul_okno": "QORV Podziałka liniowa",
    "label_wartosc": "Cała podziałka przedstawia:",
    "label_jednostka": "Jednostka:",
    "label_skala": "Skala rysunku 1:",
    "label_przedzialy": "Liczba przedziałów:",
    "hint_dodatnie": "Wpisz liczby dodatnie; przedziałów może być najwyżej 10 000.",
}
