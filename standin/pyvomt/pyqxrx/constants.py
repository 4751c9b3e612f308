RTNONE = 5000
RTNORM = 5100
RTERROR = -5001
RTCAN = -5002

QXDB_MODEL_SPACE = "*Model_Space"
QXDB_PAPER_SPACE = "*Paper_Space"


class Vomt:
    eOk = 0
    eInvalidInput = 3
    eNotApplicable = 4
    eKeyNotFound = 22
    eDuplicateRecordName = 64
    eWasErased = 80
    eWasOpen = 83
    eOnLockedLayer = 89
    eRefused = 99


# What a database call answers when a test makes it refuse: a status, or a status and no value.
REFUSED = Vomt.eRefused
NOTHING = (Vomt.eRefused, None)


class QxDb:
    kForRead = 0
    kForWrite = 1

    class TextHorzMode:
        kTextLeft, kTextCenter, kTextRight, kTextMid = 0, 1, 2, 4

    class TextVertMode:
        kTextBase, kTextBottom, kTextVertMid, kTextTop = 0, 1, 2, 3

    class LineWeight:
        kLnWt025, kLnWt050 = 25, 50

    kTextLeft, kTextCenter, kTextRight, kTextMid = 0, 1, 2, 4
    kTextBase, kTextBottom, kTextVertMid, kTextTop = 0, 1, 2, 3
