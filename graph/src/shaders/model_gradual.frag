// Each 0.1 of layer height is one step of the palette, red for thin layers to
// blue for thick ones. The texture holds one texel per layer entry: red the
// layer height, alpha the relative height (0..1) where it applies.
uniform sampler1D InterpolationTexture;
uniform int InterpolationCount;
uniform float MinHeight;
uniform float MaxHeight;
uniform float CurrHeight;
uniform vec4 CurrColor;
uniform float LineWidth;

varying vec3 modelVertex;
varying vec3 modelNormal;
varying vec3 normal;
varying vec3 eyeVertex;

vec4 palette(int k)
{
    if (k <= 0) return vec4(140.0, 20.0, 0.0, 255.0) / 255.0;
    if (k == 1) return vec4(205.0, 44.0, 0.0, 255.0) / 255.0;
    if (k == 2) return vec4(251.0, 85.0, 4.0, 255.0) / 255.0;
    if (k == 3) return vec4(246.0, 151.0, 24.0, 255.0) / 255.0;
    if (k == 4) return vec4(220.0, 203.0, 39.0, 255.0) / 255.0;
    if (k == 5) return vec4(179.0, 236.0, 80.0, 255.0) / 255.0;
    if (k == 6) return vec4(104.0, 248.0, 146.0, 255.0) / 255.0;
    if (k == 7) return vec4(66.0, 227.0, 190.0, 255.0) / 255.0;
    if (k == 8) return vec4(35.0, 196.0, 225.0, 255.0) / 255.0;
    return vec4(14.0, 117.0, 254.0, 255.0) / 255.0;
}

vec4 layerColor(float z)
{
    if (z <= MinHeight - 0.001)
        return palette(9);
    float range = MaxHeight - MinHeight;
    float f = range > 0.0 ? (z - MinHeight) / range : 0.0;
    float delta = 1.0 / float(InterpolationCount);
    for (int i = 1; i < InterpolationCount; ++i) {
        vec4 texel = texture1D(InterpolationTexture, (float(i) + 0.5) * delta);
        if (texel.a + 0.000001 >= f) {
            vec4 prev = texture1D(InterpolationTexture, (float(i - 1) + 0.5) * delta);
            float span = texel.a - prev.a;
            float t = span > 0.0 ? (f - prev.a) / span : 1.0;
            float h = 10.0 * (prev.r + t * (texel.r - prev.r));
            int k = int(max(floor(h) - 1.0, 0.0));
            if (k >= 9)
                return palette(9);
            return mix(palette(k), palette(k + 1), fract(h));
        }
    }
    return palette(9);
}

void main()
{
    float z = modelVertex.z;
    vec4 base = layerColor(z);

    // Interpolated normals of a face are all zero, or none is.
    vec3 eyeFaceNormal = outwardFaceNormal(eyeVertex);
    vec3 faceNormal = outwardFaceNormal(modelVertex);
    bool normalMissing = normal == vec3(0.0);
    vec3 N = normalMissing ? eyeFaceNormal : normalize(normal);
    vec3 n = normalMissing ? faceNormal : normalize(modelNormal);
    vec3 L = normalize(vec3(gl_LightSource[0].position));
    float NdotL = max(dot(N, L), 0.0);
    vec3 lit = NdotL * base.rgb * gl_LightSource[0].diffuse.rgb
        + base.rgb * gl_LightSource[0].ambient.rgb + base.rgb * gl_LightModel.ambient.rgb;
    vec4 color = vec4(lit, 1.0);

    if (CurrHeight >= MinHeight - 0.001 && CurrHeight <= MaxHeight + 0.001 && abs(n.z) < 0.999) {
        float d = abs(CurrHeight - z);
        float lower = max(LineWidth - fwidth(d), 0.25 * LineWidth);
        float a = smoothstep(lower, LineWidth, d);
        color = mix(CurrColor, color, a);
    }
    gl_FragColor = color;
}
