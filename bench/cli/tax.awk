# The Planetary Tax calculator's figures for a sheet (rate, natives,
# colonists, government, race: items 1-9, in that column order), computed in
# awk's double precision as a player's script would, and written as the same
# CSV columns orbitry writes: each figure's plain value and its text, the
# populations and colonist counts grouped by commas.
#   awk -F, -f tax.awk sheet.csv
function nearest(x) { return x < 0 ? -int(-x + 0.5) : int(x + 0.5) }
function grouped(x,    s, out, neg) {
    x = nearest(x); neg = x < 0; if (neg) x = -x
    s = sprintf("%d", x); out = ""
    while (length(s) > 3) { out = "," substr(s, length(s) - 2) out; s = substr(s, 1, length(s) - 3) }
    out = s out
    return neg ? "-" out : out
}
function quoted(s) { return index(s, ",") ? "\"" s "\"" : s }
BEGIN {
    split("Anarchy,Pre-Tribal,Early Tribal,Tribal,Fuedal,Monarchy,Representative,Participatory,Unity", gov, ",")
    split("Humanoid,Bovinoid,Reptilian,Avian,Amorphous,Insectoid,Amphibian,ghipsoidal,Siliconoid", race, ",")
    print "natives,natives_text,race,colonists,colonists_text,government,rate,rate_text,maximum_tax,maximum_tax_text,collected,collected_text,colonists_needed,colonists_needed_text,spare_colonists,spare_colonists_text,tax_at_5,tax_at_5_text,tax_at_7,tax_at_7_text,tax_at_10,tax_at_10_text,supplies,supplies_text"
}
NR > 1 {
    rate = $1; natives = $2; colonists = $3; g = $4; r = $5
    factor = g * 0.2; byrace = r == 6 ? 2 : (r == 5 ? 0 : 1)
    supplies = ""
    if (r == 2) { limit = nearest(natives / 10000); share = colonists / 100; supplies = share > limit ? limit : nearest(share) }
    maximum = nearest(natives * rate * factor * 0.00001)
    collectable = colonists; spare = ""
    if (colonists / 100 > maximum) { collectable = maximum * 100; spare = (colonists / 100 - maximum) * 100 }
    t5 = nearest(natives * 5 * factor * 0.00001) * byrace
    t7 = nearest(natives * 7 * factor * 0.00001) * byrace
    t10 = nearest(natives * 10 * factor * 0.00001) * byrace
    maximum *= byrace
    collected = nearest(collectable / 100) * byrace
    short = collected != maximum
    line = natives "," quoted(grouped(natives)) "," race[r] "," colonists "," quoted(grouped(colonists)) "," gov[g] "," rate "," rate "," maximum "," maximum
    line = line "," (short ? collected "," collected : ",")
    line = line "," (short ? (maximum - collected) * 100 "," quoted(grouped((maximum - collected) * 100)) : ",")
    line = line "," (spare != "" ? spare "," quoted(grouped(spare)) : ",")
    line = line "," t5 "," t5 "," t7 "," t7 "," t10 "," t10 "," supplies "," supplies
    print line
}
